/*
 * Runs a dialog around a mini calendar that is created in code over a place holder of the
 * template. The calendar holds the current date; the dialog copies it into chosenDate_ when a day
 * is chosen, after a month step and on OK, so the caller can read it once the windows are gone.
 * Month commands come from the two buttons and from the calendar's mouse wheel, and both end in
 * StepMonth.
 */
#include "calendar/SelectADayDialog.h"

#include <memory>

#include "calendar/RZSimpleCalendarView.h"
#include "calendar/RZStepButton.h"
#include "dialogs/RZDialogFonts.h"
#include "host/model/RZClock.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/text/RZDateFormat.h"
#include "resources/CalendarResources.h"

SelectADayDialog::SelectADayDialog(RZCalendarOwner* view, CWnd* parent)
    : CDialog(kSelectADayDialog, parent), view_(view) {}

bool SelectADayDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  RZReplaceWithStepButton(*this, kPickerPreviousMonth, kPictureWeekBack);
  RZReplaceWithStepButton(*this, kPickerNextMonth, kPictureWeekOn);
  if (CWnd* placeHolder = GetDlgItem(kPickerCalendar)) {
    const CRect rect = placeHolder->GetRectInParent();
    placeHolder->DestroyWindow();
    // The dialog takes ownership of the new window and calendar_ only points to it. It stays null
    // when the template has no place holder, which is why the other methods test it.
    calendar_ = CreateChild(std::make_unique<RZBorder<RZSimpleCalendarView>>(),
                            AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, kPickerCalendar});
  }
  // Today, not the current time: the date of the person's day, at its midnight.
  chosenDate_ = AFXClampToCalendarDay(RZClock::Instance().Today());
  if (calendar_ != nullptr) {
    calendar_->SetBorderStyle(RZBorder<RZSimpleCalendarView>::kSunken);
    AFXCalendarColors& colors = calendar_->GetColors();
    colors[kCalColorBackground] = 0xe9e9ef;
    colors[kCalColorHeader] = 0xe3ecf1;
    colors[kCalColorOddMonth] = 0xd7c1b7;
    colors[kCalColorEvenMonth] = 0xe3ecf1;
    colors[kCalColorToday] = 0xe3ecf1;
    colors[kCalColorHeaderText] = 0x6b9db8;
    colors[kCalColorOddMonthText] = 0;
    colors[kCalColorEvenMonthText] = 0;
    colors[kCalColorTodayText] = 0x0000ff;
    calendar_->SetMealsView(view_);
    calendar_->SetDate(chosenDate_);
    // SetDate gives the chosen day and SetDisplayDate the month on view; the second does not
    // select or choose a day, so both are called.
    calendar_->SetDisplayDate(chosenDate_);
  }
  ShowMonthLabel(chosenDate_);
  RZSetControlFonts(*this, {IDOK, IDCANCEL}, kPrefDialogFont);
  return true;
}

void SelectADayDialog::ShowMonthLabel(long date) { SetDlgItemText(kPickerMonthLabel, RZFormatDate(date, "%B %Y")); }

// The display date is the first cell of the grid, 0 to 6 days before the first of the month, so a
// fixed offset from it reaches the neighbouring month. If the grid starts 3 days before the first
// of a 30-day month, -7 lands 10 days before that first, in the previous month, and 42 lands 39
// days after it, on the 10th of the next.
void SelectADayDialog::StepMonth(long days) {
  if (calendar_ == nullptr) return;
  // The mini calendar shows the month of whatever day it is given, within 1970 to 2037.
  calendar_->SetDisplayDate(calendar_->GetDisplayDate() + days * kCalendarSecondsPerDay);
  calendar_->Redraw();
  calendar_->UpdateWindow();
  // The grid's first cell may belong to the previous month; a week later is the 2nd to the 8th of
  // the month shown, so the label names the right one.
  ShowMonthLabel(calendar_->GetDisplayDate() + kCalendarSecondsPerWeek);
  chosenDate_ = calendar_->GetDate();
}

void SelectADayDialog::OnPreviousMonth() { StepMonth(-7); }
void SelectADayDialog::OnNextMonth() { StepMonth(42); }

void SelectADayDialog::OnDayChosen() {
  // Reached through the calendar's NotifyParent, which runs after its SetDate, so GetDate already
  // answers the new day.
  if (CWnd* ok = GetDlgItem(IDOK)) ok->EnableWindow(true);
  if (calendar_ != nullptr) chosenDate_ = calendar_->GetDate();
}

void SelectADayDialog::OnOK() {
  // Without a calendar, chosenDate_ keeps the day set in OnInitDialog.
  if (calendar_ != nullptr) chosenDate_ = calendar_->GetDate();
  EndDialog(IDOK);
}

const AFXCommandMap* SelectADayDialog::GetCommandMap() const {
  static const AFXCommandTable<SelectADayDialog> table =
      AFXCommandTable<SelectADayDialog>(CDialog::GetCommandMap())
          .On(kPickerPreviousMonth, &SelectADayDialog::OnPreviousMonth)
          .On(kPickerNextMonth, &SelectADayDialog::OnNextMonth)
          .OnNotify(kPickerCalendar, AFXCalendarCtrl::kNotifyDayChosen, &SelectADayDialog::OnDayChosen);
  return &table;
}
