// The mini calendar: whole months, what a click does, how its days look, the wheel.
#include <gtest/gtest.h>

#include "calendar/RZSimpleCalendarView.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "resources/CalendarResources.h"
#include "tests/calendar/CalendarFixture.h"

namespace {

class SimpleCalendarTest : public CalendarFixture {
 protected:
  void SetUp() override {
    CalendarFixture::SetUp();
    mini_ = host_->Add<RZSimpleCalendarView>(CRect(0, 0, 210, 140), 9207);
    ASSERT_NE(mini_, nullptr);
  }
  void TearDown() override {
    mini_ = nullptr;
    CalendarFixture::TearDown();
  }
  // Works for dates on display only; the failure message names the one that had no cell.
  CPoint PointOf(long date) const {
    CRect rect;
    EXPECT_TRUE(mini_->GetLocalCellRect(mini_->Find(date), rect)) << date;
    return rect.CenterPoint();
  }

  RZSimpleCalendarView* mini_ = nullptr;
};

TEST_F(SimpleCalendarTest, AMonthShowsFromTheFirstDayOfTheWeekOfItsFirstDay) {
  struct Case {
    int weekStart;
    long shown;
    long first;
  };
  // 1 March 2000 is a Wednesday: weeks from Monday go back two days to 28 February, weeks from
  // Sunday three days to the 27th. The hour of the date shown must not matter, and dates outside
  // the years count as the nearest month within them.
  const Case cases[] = {
      {1, RZMakeDate(2000, 3, 15), RZMakeDate(2000, 2, 28)},  // Monday weeks
      {0, RZMakeDate(2000, 3, 15), RZMakeDate(2000, 2, 27)},  // Sunday weeks
      {1, RZMakeDate(2000, 5, 31), RZMakeDate(2000, 5, 1)},   // May 2000 starts on a Monday
      {1, RZMakeDate(2000, 5, 1) + 23 * 3600, RZMakeDate(2000, 5, 1)},
      {1, -5 * kDay, RZMakeDate(1969, 12, 29)},                      // before 1970: January 1970
      {1, kCalendarLastDate + 40 * kDay, RZMakeDate(2037, 11, 30)},  // after 2037: December 2037
  };
  for (const Case& c : cases) {
    // Set in each round and before the date, because the first day shown depends on it and one
    // case uses Sunday weeks.
    mini_->SetWeekDayStart(c.weekStart);
    mini_->SetDisplayDate(c.shown);
    EXPECT_EQ(mini_->GetDisplayDate(), c.first) << c.shown;
  }
}

TEST_F(SimpleCalendarTest, ClickingADaySelectsItAloneAndAsksTheWindowToShowIt) {
  // Two days are selected beforehand, so the click has to remove both and not just add its own.
  mini_->SelectCell(mini_->Find(RZMakeDate(2000, 3, 2)));
  mini_->SelectCell(mini_->Find(RZMakeDate(2000, 3, 3)));
  AFXRobot robot;
  robot.Click(mini_, PointOf(RZMakeDate(2000, 3, 21)));
  // The request to the window is queued, and the host has it only after the queue has run.
  AFXEventQueue::Instance().RunUntilIdle();
  std::vector<long> selected = mini_->GetShownDates(true);
  EXPECT_EQ(selected, (std::vector<long>{RZMakeDate(2000, 3, 21)}));
  EXPECT_EQ(mini_->GetDate(), RZMakeDate(2000, 3, 21));
  ASSERT_EQ(host_->shown.size(), 1U);
  EXPECT_EQ(static_cast<long>(host_->shown[0].from), RZMakeDate(2000, 3, 21));
  // A single day is asked for as a range that starts and ends on it.
  EXPECT_EQ(static_cast<long>(host_->shown[0].to), RZMakeDate(2000, 3, 21));
}

TEST_F(SimpleCalendarTest, DaysBefore1970CannotBeClicked) {
  mini_->SetDisplayDate(0);
  CRect before;
  ASSERT_TRUE(mini_->GetLocalCellRect(AFXCell(2, 1), before));  // Monday 29 December 1969
  AFXRobot robot;
  robot.Click(mini_, before.CenterPoint());
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_TRUE(mini_->GetShownDates(true).empty());
  EXPECT_TRUE(host_->shown.empty());
  // The refused click leaves the date at today, besides selecting nothing and asking for nothing.
  EXPECT_EQ(mini_->GetDate(), kToday);
}

TEST_F(SimpleCalendarTest, TheSelectedDayIsDrawnHereAndDaysWithMealsAreBold) {
  PlanDay(RZMakeDate(2000, 3, 14), {4});
  mini_->SelectCell(mini_->Find(RZMakeDate(2000, 3, 21)));
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*mini_);
  CRect selected;
  ASSERT_TRUE(mini_->GetLocalCellRect(mini_->Find(RZMakeDate(2000, 3, 21)), selected));
  bool filled = false;
  // Looks for a fill of exactly the cell's rectangle, as the colour alone would not show which day
  // is marked.
  for (const AFXDisplayOp* op : list.FindFills(RZSimpleCalendarView::kSelectedFill))
    filled = filled || op->rect == selected;
  EXPECT_TRUE(filled);
  // March is an even month (January is 0): its text colour is position 9.
  EXPECT_TRUE(list.HasText("21", mini_->GetColors()[kCalColorEvenMonthText], selected));
  const std::vector<const AFXDisplayOp*> fourteen = list.FindTexts("14");
  // Numbers from the middle of a month appear once. Those near its ends may appear twice, with
  // days of the months beside it.
  ASSERT_EQ(fourteen.size(), 1U);
  EXPECT_TRUE(fourteen[0]->font.IsBold());
  const std::vector<const AFXDisplayOp*> fifteen = list.FindTexts("15");
  ASSERT_EQ(fifteen.size(), 1U);
  EXPECT_FALSE(fifteen[0]->font.IsBold());
}

TEST_F(SimpleCalendarTest, ItKeepsTheCalendarWithoutFollowingItsNotices) {
  mini_->SetMealsView(host_.get());
  EXPECT_EQ(mini_->GetCalendar(), calendar_.Get());
  // Holding the calendar and being attached to it are separate: the view can read the days but
  // receives no notice of a change.
  EXPECT_FALSE(calendar_->IsAttached(mini_));
}

TEST_F(SimpleCalendarTest, TheWheelStepsTheMonth) {
  AFXRobot robot;
  robot.Wheel(mini_, 1);
  robot.Wheel(mini_, -1);
  // The view sends commands to the window, with the ids of the date picker's month buttons. A
  // positive step means the previous month.
  EXPECT_EQ(host_->commands, (std::vector<unsigned>{kPickerPreviousMonth, kPickerNextMonth}));
}

}  // namespace
