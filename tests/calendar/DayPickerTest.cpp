// The two day pickers: a calendar date (9114) and a day of a meal plan (9115).
#include <gtest/gtest.h>

#include "calendar/RZCalendarDayPicker.h"
#include "calendar/RZSimpleCalendarView.h"
#include "calendar/SelectADayDialog.h"
#include "calendar/SelectAPlanDayDialog.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/controls/AFXBitmapButton.h"
#include "resources/CalendarResources.h"
#include "tests/calendar/CalendarFixture.h"

namespace {

// Each test scripts the robot first and calls the picker afterwards, because the picker's answer
// is there only once its dialog has closed.
class DayPickerTest : public CalendarFixture {
 protected:
  RZCalendarDayPicker picker_{nullptr};
};

TEST_F(DayPickerTest, TheDatePickerOpensOnTodayInThePersonsTimeZone) {
  // 00:30 on 8 March in a zone an hour east of Greenwich: 23:30 on 7 March universal time.
  SetNow(kToday - 1800);
  // The offset is subtracted from universal time: kToday - 1800 + 3600 is 00:30 on 8 March. Read
  // with the opposite sign it would give 22:30 on 7 March, and the dialog would open a day early.
  RZClock::Instance().SetTimeZoneOffset(-3600);
  AFXRobot robot;
  robot.ExpectDialog(kSelectADayDialog).Press(IDOK);
  // OK is pressed without a click, so the answer is the day the dialog opened on.
  EXPECT_EQ(picker_.PickCalendarDay(host_.get()), std::optional<long>(kToday));
}

TEST_F(DayPickerTest, TheDatePickerAnswersTheDayClickedAndNothingOnCancel) {
  CalendarHost* host = host_.get();
  AFXRobot robot;
  robot.ExpectDialog(kSelectADayDialog)
      .Do([](CDialog& dialog) {
        auto* picker = dynamic_cast<SelectADayDialog*>(&dialog);
        CRect rect;
        // A failed ASSERT returns from this lambda only, not from the test.
        ASSERT_TRUE(picker->GetCalendarView()->GetLocalCellRect(
            picker->GetCalendarView()->Find(RZMakeDate(2000, 3, 23)), rect));
        // The message goes straight to the view, so the cell's rectangle, already in the view's
        // own coordinates, needs no conversion.
        picker->GetCalendarView()->SendMessage(AFXMessage::Mouse(AFXMsg::kLButtonDown, MK_LBUTTON, rect.CenterPoint()));
      })
      .Press(IDOK);
  EXPECT_EQ(picker_.PickCalendarDay(host), std::optional<long>(RZMakeDate(2000, 3, 23)));
  // The same picker is used again, so a day remembered from the first round would show up here in
  // place of no answer.
  robot.ExpectDialog(kSelectADayDialog).Press(IDCANCEL);
  EXPECT_EQ(picker_.PickCalendarDay(host), std::nullopt);
}

TEST_F(DayPickerTest, MonthStepsShowTheNextAndPreviousMonthAndStopAtTheCalendarsYears) {
  struct Case {
    long opened;  // today
    unsigned button;
    const char* label;
  };
  // 31 January is the trap for stepping by a fixed length: 31 days later is 2 March, yet February
  // must show. The last two rows press a button that would leave 1970 to 2037, and the month
  // stays.
  const Case cases[] = {
      {RZMakeDate(2000, 3, 8), kPickerNextMonth, "avril 2000"},
      {RZMakeDate(2000, 3, 8), kPickerPreviousMonth, "février 2000"},
      {RZMakeDate(2000, 5, 1), kPickerNextMonth, "juin 2000"},  // May starts on the week's first day
      {RZMakeDate(2000, 5, 1), kPickerPreviousMonth, "avril 2000"},
      {RZMakeDate(2000, 1, 31), kPickerNextMonth, "février 2000"},
      {RZMakeDate(2037, 12, 31), kPickerNextMonth, "décembre 2037"},
      {RZMakeDate(1970, 1, 1), kPickerPreviousMonth, "janvier 1970"},
  };
  for (const Case& c : cases) {
    // Noon, so that a small zone offset could not turn the day into its neighbour.
    SetNow(c.opened + 12 * 3600);
    std::string label;
    long display = 0;
    AFXRobot robot;
    robot.ExpectDialog(kSelectADayDialog)
        .Press(c.button)
        .Do([&](CDialog& dialog) {
          // Label and date are copied out while the dialog is open, and checked after it has
          // closed.
          label = dialog.GetDlgItemText(kPickerMonthLabel);
          display = dynamic_cast<SelectADayDialog&>(dialog).GetCalendarView()->GetDisplayDate();
        })
        .Press(IDCANCEL);
    picker_.PickCalendarDay(host_.get());
    EXPECT_EQ(label, c.label) << c.opened;
    // The first cell lies up to six days before the 1st, so a week later is inside the month
    // shown: January 1970 starts its grid on 29 December 1969, and 5 January is a valid date.
    EXPECT_TRUE(AFXIsCalendarDate(display + 7 * kDay)) << "the month shown lies within the calendars' years";
  }
}

TEST_F(DayPickerTest, PlanDayStepsStayWithinThePlan) {
  struct Case {
    const char* name;
    std::vector<unsigned> presses;
    int day;
  };
  // The dialog opens on day 1. Four single steps reach 5, and 5 + 7 = 12 is held at 10; 2 - 7 is
  // held at 1. In the third row 1 + 7 = 8, then 9, then 10, and the last two presses change
  // nothing.
  const Case cases[] = {
      {"from 5, 1>> gives 10", {kPickerDayOn, kPickerDayOn, kPickerDayOn, kPickerDayOn, kPickerWeekOn}, 10},
      {"from 2, <<1 gives 1", {kPickerDayOn, kPickerWeekBack}, 1},
      {"1> at 10 stays 10", {kPickerWeekOn, kPickerDayOn, kPickerDayOn, kPickerDayOn, kPickerDayOn}, 10},
      {"<1 at 1 stays 1", {kPickerDayBack}, 1},
      {"1>> from 1 gives 8", {kPickerWeekOn}, 8},
  };
  for (const Case& c : cases) {
    std::string label;
    AFXRobot robot;
    AFXDialogScript script = robot.ExpectDialog(kSelectAPlanDayDialog);
    // The presses run in the order they are added, so the label is read after the last step and
    // before OK closes the dialog.
    for (unsigned press : c.presses) script.Press(press);
    script.Do([&](CDialog& dialog) { label = dialog.GetDlgItemText(kPickerDayLabel); }).Press(IDOK);
    // The label counts days from 1 and the answer from 0: "Jour 10" comes back as 9.
    EXPECT_EQ(picker_.PickPlanDay(host_.get(), 10), std::optional<int>(c.day - 1)) << c.name;
    EXPECT_EQ(label, "Jour " + std::to_string(c.day) + " sur 10") << c.name;
  }
}

TEST_F(DayPickerTest, APlanWithoutDaysOffersItsFirstDay) {
  std::string label;
  AFXRobot robot;
  robot.ExpectDialog(kSelectAPlanDayDialog)
      .Press(kPickerDayOn)
      .Do([&](CDialog& dialog) { label = dialog.GetDlgItemText(kPickerDayLabel); })
      .Press(IDOK);
  // Zero days are treated as one: the step forward stays on day 1, and the answer is index 0. A
  // caller must expect an index that a plan without days does not have.
  EXPECT_EQ(picker_.PickPlanDay(host_.get(), 0), std::optional<int>(0));
  EXPECT_EQ(label, "Jour 1 sur 1");
}

TEST_F(DayPickerTest, TheStepButtonsArePicturesWithTooltips) {
  struct Case {
    unsigned id;
    const char* tip;
  };
  const Case cases[] = {{kPickerDayBack, "Jour précédent"},
                        {kPickerWeekBack, "Semaine précédente"},
                        {kPickerWeekOn, "Semaine suivante"},
                        {kPickerDayOn, "Jour suivant"}};
  AFXRobot robot;
  robot.ExpectDialog(kSelectAPlanDayDialog)
      .Do([&](CDialog& dialog) {
        const CToolTipCtrl& tips = dynamic_cast<SelectAPlanDayDialog&>(dialog).GetToolTip();
        // Four tools in all, together with the four tips found below, mean that no other control
        // has a tip.
        EXPECT_EQ(tips.GetToolCount(), 4);
        for (const Case& c : cases) {
          auto* button = dynamic_cast<AFXBitmapButton*>(dialog.GetDlgItem(c.id));
          ASSERT_NE(button, nullptr) << c.id;
          // State values 0 to 3 are walked by number, and each needs its own picture of 26 by 26.
          for (int state = 0; state < 4; ++state) {
            EXPECT_EQ(button->GetBitmap(static_cast<AFXBitmapButton::State>(state)).GetSize(), CSize(26, 26)) << c.id;
          }
          EXPECT_EQ(tips.GetToolText(button, c.id), std::optional<std::string>(c.tip));
        }
      })
      .Press(IDCANCEL);
  EXPECT_EQ(picker_.PickPlanDay(host_.get(), 3), std::nullopt);
}

}  // namespace
