// The Meals window's commands while the meal-plan editor shows calendar weeks: there is no
// plan to fall back on, so what is selected is all the analyses and services have.
#include <gtest/gtest.h>

#include <string>

#include "host/model/RZPreferences.h"
#include "host/model/RZVerbs.h"
#include "host/ui/resources/RZResources.h"
#include "resources/MealsCommandsResources.h"
#include "resources/RZMealsStrings.h"
#include "tests/services/RecordingServices.h"
#include "tests/window/MealsRoutingFixture.h"
#include "window/RZMealsCommands.h"

namespace {

// Each test starts with an open window whose editor shows a calendar week. `window_` and `weeks_`
// are plain pointers that this class does not delete.
class MealsWeeksCommandsTest : public MealsRoutingFixture {
 protected:
  void SetUp() override {
    MealsRoutingFixture::SetUp();
    window_ = OpenMenu();
    // A fatal failure in SetUp makes gtest skip the test body, so the tests use both pointers
    // without checking them for null.
    ASSERT_NE(window_, nullptr);
    weeks_ = ShowCalendarWeek(window_);
    ASSERT_NE(weeks_, nullptr);
  }

  void TearDown() override {
    // The factory is a process-wide singleton, so it is reset to keep one test's state from
    // reaching the next.
    RZObjectFactory::Instance().Reset();
    MealsRoutingFixture::TearDown();
  }

  static std::string Text(unsigned id) { return RZResources::Instance().LoadString(id); }

  RZMealsDlg* window_ = nullptr;
  RZWeekViewDlg* weeks_ = nullptr;
  RecordingServices services_;
};

TEST_F(MealsWeeksCommandsTest, WithNothingSelectedTheCostSaysThereIsNothingToAnalyzeAndTheNutritionIsOff) {
  // Both services are offered for days, so the nutrition command is off below because of the empty
  // selection, not for want of a service.
  services_.Offer(kDayplanSel, vCostAnalysis);
  services_.Offer(kDayplanSel, vNutritionAnalysis);
  UnselectRows(window_);
  const Seen cost = InBar(kCmdCostAnalysis);
  EXPECT_TRUE(cost.enabled);
  EXPECT_EQ(cost.text, Text(kStrCostOfPlan));
  const Seen nutrition = InBar(kCmdNutritionAnalysis);
  EXPECT_FALSE(nutrition.enabled);
  EXPECT_EQ(nutrition.text, Text(kStrNutritionAnalysis));
  robot_.ExpectMessageBoxText(RZMealsCommands::kNothingToAnalyze, IDOK);
  Choose(kCmdCostAnalysis);
  EXPECT_TRUE(services_.runs.empty()) << "the shown days are not analysed unasked";

  // A day selected is analysed, by both.
  ClickRowNumber(window_, 1);
  EXPECT_EQ(InBar(kCmdCostAnalysis).text, Text(kStrCostOfDays));
  EXPECT_EQ(InBar(kCmdNutritionAnalysis).text, Text(kStrNutritionOfDays));
  Press('Z', MK_ALT);
  Press('J');
  ASSERT_EQ(services_.runs.size(), 2u);
  for (const ServiceRun& run : services_.runs) {
    EXPECT_EQ(run.subjectKind, kDayplanSel);
    // ASSERT leaves the test before `sections[0]` could be read out of range. The one clicked row
    // must arrive as one section with one day.
    ASSERT_EQ(run.sections.size(), 1u);
    EXPECT_EQ(run.sections[0].size(), 1u);
  }
}

TEST_F(MealsWeeksCommandsTest, TheWeeksHaveNoFavouritesAndDesignPagesOnlyWithoutTheModalService) {
  EXPECT_FALSE(Enabled(kCmdFavourites));
  EXPECT_TRUE(Enabled(kCmdAddTo));
  EXPECT_TRUE(Enabled(kCmdShoppingList));
  // At 1 the print settings depend on what the days hold: off while they are empty, on once an
  // item is added.
  RZPreferences::Instance().SetInteger(kPrefPublishing, 1);
  EXPECT_FALSE(Enabled(kCmdPrintSettings)) << "the days shown hold nothing to print";
  AddItem(*weeks_->GetDay(0)->GetMenu(0), 'T', "Pot-au-feu");
  EXPECT_TRUE(Enabled(kCmdPrintSettings));
  // The item stays in place, so the preference alone turns the command off here.
  RZPreferences::Instance().SetInteger(kPrefPublishing, 0);
  EXPECT_FALSE(Enabled(kCmdPrintSettings)) << "without asking the editor";
  EXPECT_TRUE(Enabled(kCmdPrintPublish));
}

}  // namespace
