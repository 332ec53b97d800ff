// The Meals window's commands while it shows the month calendar: edit commands on its
// days, the servings of its days, its analyses, and the line commands it has none of.
#include <gtest/gtest.h>

#include <string>

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/resources/RZResources.h"
#include "resources/MealsCommandsResources.h"
#include "resources/PlanTableResources.h"
#include "resources/RZMealsStrings.h"
#include "resources/ServingsDialogIds.h"
#include "resources/TableBaseResources.h"
#include "tests/services/RecordingServices.h"
#include "tests/window/MealsRoutingFixture.h"

namespace {

// Runs the window's commands while the month calendar is shown. SetUp opens a menu, switches to
// the month and puts a dinner on the day of kMealCell; the tests then click that day, the day
// beside it or the menu list, and check the state and the effect of commands. Effects are read
// from the calendar, the clipboard, or services_, which records the analyses that were run.
class MealsMonthCommandsTest : public MealsRoutingFixture {
 protected:
  // The base goes first, as it makes the frame and the menu that OpenMenu uses. A failed assertion
  // here keeps the test's body from running, so the tests use window_ and month_ without checking
  // them.
  void SetUp() override {
    MealsRoutingFixture::SetUp();
    window_ = OpenMenu();
    ASSERT_NE(window_, nullptr);
    month_ = ShowMonthWithADinner(window_);
    ASSERT_NE(month_, nullptr);
  }

  void TearDown() override {
    RZObjectFactory::Instance().Reset();
    MealsRoutingFixture::TearDown();
  }

  // Looks the meal up again at each call, so it reads the calendar's present state; the day must
  // still have its first menu.
  AFXPtrLock<RZMenu> Dinner() { return month_->GetCalendar()->GetDay(month_->GetDate(kMealCell))->GetMenu(0); }
  static std::string Text(unsigned id) { return RZResources::Instance().LoadString(id); }

  // Neither pointer owns its window: both are good only until the base's TearDown closes the Meals
  // window.
  RZMealsDlg* window_ = nullptr;
  RZCalendarView* month_ = nullptr;
  RecordingServices services_;
};

// The selected day would go with the list's menu in its place: a cut there is not offered.
TEST_F(MealsMonthCommandsTest, WithTheFocusInTheMenuListCutLeavesTheSelectedDaysAndCopyTakesTheMenu) {
  ClickMealDay(month_);
  ASSERT_TRUE(Enabled(kCmdEditCut)) << "the day can be cut";
  ClickMenuList(window_);
  EXPECT_FALSE(Enabled(kCmdEditCut));
  Press('X');
  EXPECT_TRUE(HasMeals(month_)) << "the day keeps its dinner";
  EXPECT_FALSE(ClipboardHas(RZClipboardFormats::DayRecords()));
  Press('C');
  EXPECT_TRUE(ClipboardHas(RZClipboardFormats::MenuList()));
  EXPECT_FALSE(ClipboardHas(RZClipboardFormats::DayRecords()));
}

TEST_F(MealsMonthCommandsTest, ACutOfADayCopiesItAndTakesItFromTheCalendar) {
  ClickMealDay(month_);
  Choose(kCmdEditCut);
  EXPECT_TRUE(ClipboardHas(RZClipboardFormats::DayRecords()));
  EXPECT_FALSE(HasMeals(month_));
  // No new click is needed: the day stays selected after its meals are cut.
  Choose(kCmdEditPaste);
  EXPECT_TRUE(HasMeals(month_)) << "pasted back onto the selected day";
}

TEST_F(MealsMonthCommandsTest, TheMonthHasNoLinesAndItsDaysTakeTheServings) {
  ClickMealDay(month_);
  // The course commands form a range of ids, sampled here at its first, at one inside and at its
  // last.
  for (unsigned command : {RZListTableBase::kCmdInsertLine, RZListTableBase::kCmdDeleteLine, kCmdInsertDay,
                           kCmdInsertFirstCourse, kCmdInsertFirstCourse + 3, kCmdInsertLastCourse,
                           RZListTableBase::kCmdEmbedRecipe, RZListTableBase::kCmdIngredientQuantity,
                           RZListTableBase::kCmdCreateNutritionLink, kCmdOpenEmbeddedRecipe, kCmdFavourites}) {
    EXPECT_FALSE(Enabled(command)) << command;
  }
  const Seen line = InBar(RZListTableBase::kCmdLineAnalysis);
  EXPECT_FALSE(line.enabled);
  EXPECT_EQ(line.text, Text(kStrAnalyzeLine));

  ASSERT_TRUE(Enabled(RZListTableBase::kCmdSetServings));
  // The answer has to be queued before the command runs, because the dialog opens within it. One
  // left unused fails the test in the fixture's TearDown.
  robot_.ExpectDialog(kSetServingsDialog).SetText(kSetServingsField, "6").Press(IDOK);
  Choose(RZListTableBase::kCmdSetServings);
  EXPECT_EQ(Dinner()->GetServings(), 6);
}

TEST_F(MealsMonthCommandsTest, TheAnalysesTakeTheDaysWithMealsAndSayWhenThereAreNone) {
  services_.Offer(kDayplanSel, vCostAnalysis);
  // Held, so that the selection's day is this object.
  AFXPtrLock<RZDay> day = month_->GetCalendar()->GetDay(month_->GetDate(kMealCell));
  ClickMealDay(month_);
  EXPECT_EQ(InBar(kCmdCostAnalysis).text, Text(kStrCostOfDays));
  EXPECT_EQ(InBar(kCmdNutritionAnalysis).text, Text(kStrNutritionOfDays));
  // Passing MK_ALT replaces the default Ctrl: Alt+Z is the cost analysis, while Ctrl+Z would be
  // Undo.
  Press('Z', MK_ALT);
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].subjectKind, kDayplanSel);
  ASSERT_EQ(services_.runs[0].sections.size(), 1u);
  EXPECT_EQ(services_.runs[0].sections[0], std::vector<RZRTCObject*>{day.Get()});

  // A day without meals selected: nothing to analyze, and the commands say so.
  robot_.Click(month_, CellCenter(*month_, kMealCell.row, kMealCell.col + 1));
  // The click went to row 4, column 5, next to the dinner's cell at row 4, column 4.
  const Seen cost = InBar(kCmdCostAnalysis);
  EXPECT_FALSE(cost.enabled);
  EXPECT_EQ(cost.text, Text(kStrCostAnalysis));
  const Seen nutrition = InBar(kCmdNutritionAnalysis);
  EXPECT_FALSE(nutrition.enabled);
  // The two texts differ here: without meals the cost command goes back to its general text, while
  // the nutrition command keeps the one for days.
  EXPECT_EQ(nutrition.text, Text(kStrNutritionOfDays));
  Press('Z', MK_ALT);
  // The one run is the earlier one, from the day with the dinner.
  EXPECT_EQ(services_.runs.size(), 1u) << "the key does nothing either";
}

}  // namespace
