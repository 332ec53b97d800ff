/*
 * Shows one month as a grid of weeks and turns a mouse press on a day into a selection, a stored
 * date and two messages to the parent. Any date given for display is reduced to the first day of
 * its month and then to the start of that week, so the grid may open in the previous month. The
 * wheel does not move the grid itself: it sends the parent a month command, and the parent is
 * expected to call back with a new display date.
 */
#include "calendar/RZSimpleCalendarView.h"

#include "host/model/RZPreferences.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZDateParts.h"
#include "resources/CalendarResources.h"

RZSimpleCalendarView::RZSimpleCalendarView() {
  UseMealsColors(0x325467);
  SetDisplayDate(GetDate());
  SetContextMenuId(kSimpleCalendarMenu);
}

void RZSimpleCalendarView::SetMealsView(RZCalendarOwner* view) {
  RZMealsCalendar::SetMealsView(view);
  if (RZCalendar* calendar = GetLockedCalendar()) calendar->Detach(this);
}

void RZSimpleCalendarView::SetDisplayDate(long date) {
  const long day = AFXClampToCalendarDay(date);
  // Subtracting day - 1 days gives the first of the month: for the 15th, 14 days are taken off.
  const long firstOfMonth = day - (RZSplitDate(day).day - 1) * kCalendarSecondsPerDay;
  UnselectAllCells();
  // The framework's own: the selection is not carried over to the new month.
  AFXCalendarCtrl::SetDisplayDate(AFXStartOfWeek(firstOfMonth, GetWeekDayStart()));
}

void RZSimpleCalendarView::DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) {
  if (pastRows || cell.row == kHeaderRow) {
    AFXCalendarCtrl::DrawCell(dc, cell, rect, pastRows);
    return;
  }
  const long date = GetDate(cell);
  const bool inRange = AFXIsCalendarDate(date);
  int kind = kCalColorToday;
  if (inRange && date != GetToday()) {
    // The parity is taken from month - 1, so month 1 gives 0 and the even colour, and month 2 the
    // odd one. Today and days out of range keep the today kind.
    kind = (RZSplitDate(date).month - 1) % 2 == 0 ? kCalColorEvenMonth : kCalColorOddMonth;
  }
  // Selected before the branch so that the framework's DrawCell also finds the bold or normal font
  // in the device context.
  const CFont font = CFont(RZPreferences::Instance().GetFont(kPrefDisplayFont)).WithWeight(HasMeals(date) ? 700 : 400);
  const CFont previous = dc.SelectObject(font);
  if (CellIsSelected(cell)) {
    dc.FillSolidRect(rect, kSelectedFill);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetColors()[kind + kCalColorTextOffset]);
    // A selected cell outside the calendar's range is filled but gets no number.
    if (inRange) dc.DrawText(RZFormatDate(date, "%#d"), rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else {
    AFXCalendarCtrl::DrawCell(dc, cell, rect, pastRows);
  }
  // The earlier font goes back before the local one leaves scope, so the device context is not
  // left holding a font that is being destroyed.
  dc.SelectObject(previous);
}

int RZSimpleCalendarView::OnCreate(const AFXCreateParams& params) {
  if (RZMealsCalendar::OnCreate(params) == -1) return -1;
  InitDragDrop(kDropTarget);
  return 0;
}

// The date is set before the parent is told, because the parent's handler reads it back with
// GetDate. The second message is posted, so it waits in the queue, and it carries the same day in
// both parameters.
void RZSimpleCalendarView::ChooseDay(const AFXCell& cell) {
  UnselectAllCells();
  SelectCell(cell);
  SetDate(GetDate(cell));
  NotifyParent(kNotifyDayChosen);
  if (CWnd* parent = GetParent()) {
    const auto shown = static_cast<std::uintptr_t>(GetDate());
    parent->PostMessage(kMsgShowCalendarDays, shown, static_cast<std::intptr_t>(shown));
  }
}

void RZSimpleCalendarView::OnLButtonDown(unsigned /*flags*/, CPoint point) {
  SetFocus();
  // Days outside 1970 to 2037 cannot be chosen.
  const AFXCell cell = DayCellAt(point);
  if (!cell.IsSet()) return;
  // A press on a selected day is offered to StartDrag first; choosing the day at once would clear
  // the other selected cells before they could be dragged.
  if (CellIsSelected(cell)) {
    if (!StartDrag(point)) ChooseDay(cell);
    return;
  }
  ChooseDay(cell);
  if (CellIsSelected(cell)) StartDrag(point);
}

bool RZSimpleCalendarView::OnMouseWheel(unsigned /*flags*/, int delta, CPoint /*screenPoint*/) {
  if (CWnd* parent = GetParent()) {
    // One command is sent whatever the size of delta.
    parent->SendMessage(AFXMessage::Command(delta > 0 ? kPickerPreviousMonth : kPickerNextMonth));
  }
  return true;
}
