// Undo and redo from the Meals window's Edit menu after edits of calendar weeks shown in the
// meal-plan editor: the calendar's days come back as they were, and the edit is made again.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/model/RZCalendar.h"
#include "host/ui/AFXStandardIds.h"
#include "resources/PlanTableResources.h"
#include "tests/window/MealsRoutingFixture.h"

namespace {

// Monday 1 March 2021.
constexpr long kMonday1March2021 = 1614556800;
constexpr long kDay = 86400;

class MealsCalendarWeeksUndoTest : public MealsRoutingFixture {
 protected:
  // The days of the week shown.
  std::string WeekText() {
    std::string text;
    RZCalendar* calendar = view_->GetCalendar();
    for (long date = kMonday1March2021; date < kMonday1March2021 + 7 * kDay; date += kDay) {
      text += DayText(*calendar->GetDay(date));
    }
    return text;
  }
};

// Row 1 is Monday, row 2 its breakfast, row 3 the breakfast's new line.
TEST_F(MealsCalendarWeeksUndoTest, EditsOfACalendarWeekUndoAndRedo) {
  RZPreferences::Instance().SetInteger(kPrefFirstWeekday, 1);
  const struct {
    const char* name;
    unsigned row;
    unsigned command;
  } edits[] = {{"insert a snack", 1, kCmdInsertFirstCourse + 2}, {"delete a meal", 2, RZListTableBase::kCmdDeleteLine}};
  for (const auto& edit : edits) {
    SCOPED_TRACE(edit.name);
    RZMealsDlg* window = OpenPlan();
    ASSERT_NE(window, nullptr);
    window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
    AFXEventQueue::Instance().RunUntilIdle();
    ASSERT_TRUE(window->ShowsCalendarWeeks());
    const std::string before = WeekText();
    ClickRowNumber(window, edit.row);
    Choose(edit.command);
    const std::string after = WeekText();
    ASSERT_NE(after, before) << "the edit changed nothing";
    ASSERT_TRUE(Enabled(kCmdEditUndo));
    Choose(kCmdEditUndo);
    EXPECT_EQ(WeekText(), before);
    ASSERT_TRUE(Enabled(kCmdEditRedo));
    Choose(kCmdEditRedo);
    EXPECT_EQ(WeekText(), after);
    Close();
  }
}

}  // namespace
