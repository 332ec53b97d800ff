// The Meals window's commands that hand what it shows to the host's services: the cost and
// nutrition analyses with their labels, line analysis, add to, print settings, export, and
// the host toolbar's add-to pop-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/dialogs/RZAddToDlg.h"
#include "host/ui/resources/RZResources.h"
#include "resources/MealsCommandsResources.h"
#include "resources/MealsWindowResources.h"
#include "resources/RZMealsStrings.h"
#include "resources/TableBaseResources.h"
#include "tests/services/RecordingServices.h"
#include "tests/window/MealsRoutingFixture.h"
#include "window/RZMealsCommands.h"

namespace {

// Drives the Meals window's service commands through its menu bar and shortcut keys, and reads
// from a recorder which verb was run, on which subject and for which window. A test offers a verb
// for a kind of subject, opens a menu or a plan, selects a row where one matters and gives the
// command, then compares the recorded runs. Runs pile up in order during a test, so a test either
// clears the list before it counts or counts on from the earlier runs.
class MealsServiceCommandsTest : public MealsRoutingFixture {
 protected:
  // The factory is one shared instance that outlives the fixture. It is reset here while services_
  // still exists, since members are destroyed only after TearDown.
  void TearDown() override {
    RZObjectFactory::Instance().Reset();
    MealsRoutingFixture::TearDown();
  }

  // Expected labels are loaded by id from the resources, so the label checks hold no copy of the
  // wording.
  static std::string Text(unsigned id) { return RZResources::Instance().LoadString(id); }

  RecordingServices services_;
};

// Row 1 of the meal-plan table is the first day, row 2 its meal, row 3 the meal's line.
TEST_F(MealsServiceCommandsTest, InAMealPlanTheAnalysesReadAndTakeWhatIsSelected) {
  struct Case {
    const char* selected;
    unsigned row;  // 0: none
    unsigned costLabel;
    unsigned nutritionLabel;
    // The subject kind that both services must receive. For a whole plan the test also checks that
    // the subject is the open plan itself.
    RTCTag analysed;
  };
  // A selected day or meal narrows the analysis to itself. A line of a meal does not: row 3
  // expects the same labels and the same kMealplanTag as no selection at all.
  const Case cases[] = {
      {"nothing", 0, kStrCostOfPlan, kStrNutritionOfPlan, kMealplanTag},
      {"a day", 1, kStrCostOfDays, kStrNutritionOfDays, kDayplanSel},
      {"a meal", 2, kStrCostOfMenu, kStrNutritionOfMenu, kMenuSel},
      {"a line of a meal", 3, kStrCostOfPlan, kStrNutritionOfPlan, kMealplanTag},
  };
  // Both verbs are offered for all three kinds, so a wrongly chosen kind is still recorded and
  // shows up in the comparison below.
  for (RTCTag kind : {kMealplanTag, kDayplanSel, kMenuSel}) {
    services_.Offer(kind, vCostAnalysis);
    services_.Offer(kind, vNutritionAnalysis);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    RZMealsDlg* window = OpenPlan();
    ASSERT_NE(window, nullptr);
    if (c.row != 0) ClickRowNumber(window, c.row);
    const Seen cost = InBar(kCmdCostAnalysis);
    EXPECT_TRUE(cost.enabled);
    EXPECT_EQ(cost.text, Text(c.costLabel));
    const Seen nutrition = InBar(kCmdNutritionAnalysis);
    EXPECT_TRUE(nutrition.enabled);
    EXPECT_EQ(nutrition.text, Text(c.nutritionLabel));

    // Without this the count of two would include the runs of the earlier cases.
    services_.runs.clear();
    // Cost is chosen from the menu and nutrition by its key. Their order here is what makes
    // runs[0] the cost and runs[1] the nutrition.
    Choose(kCmdCostAnalysis);
    Press('J');
    ASSERT_EQ(services_.runs.size(), 2u);
    EXPECT_EQ(services_.runs[0].verb, vCostAnalysis);
    EXPECT_EQ(services_.runs[1].verb, vNutritionAnalysis);
    for (const ServiceRun& run : services_.runs) {
      EXPECT_EQ(run.subjectKind, c.analysed);
      EXPECT_EQ(run.window, frame_.get()) << "the service is asked for the frame";
      if (c.analysed == kMealplanTag) {
        EXPECT_EQ(run.subject, static_cast<AFXSubject*>(plan_.Get()));
      }
    }
    // Selected days arrive as sections. Row 1 alone gives one section holding one day, the plan's
    // day 0.
    if (c.analysed == kDayplanSel) {
      ASSERT_EQ(services_.runs[0].sections.size(), 1u);
      EXPECT_EQ(services_.runs[0].sections[0], std::vector<RZRTCObject*>{plan_->GetDay(0).Get()});
    }
    Close();
  }
  EXPECT_EQ(services_.live, 0) << "every service was given back";
}

TEST_F(MealsServiceCommandsTest, AMenuWithoutLinesHasNothingToAnalyze) {
  services_.Offer(kMenuTag, vCostAnalysis);
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(InBar(kCmdCostAnalysis).text, Text(kStrCostOfMenu));
  EXPECT_EQ(InBar(kCmdNutritionAnalysis).text, Text(kStrNutritionOfMenu));
  Choose(kCmdCostAnalysis);
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].subject, static_cast<AFXSubject*>(menu_.Get()));

  Choose(kCmdNewMenu);
  ASSERT_EQ(window->GetMenuView()->GetMenu()->GetItemCount(), 0);
  // An empty menu does not disable the command; the refusal comes as a message box once it is
  // chosen.
  ASSERT_TRUE(Enabled(kCmdCostAnalysis));
  robot_.ExpectMessageBoxText(RZMealsCommands::kNothingToAnalyze, IDOK);
  Choose(kCmdCostAnalysis);
  EXPECT_EQ(services_.runs.size(), 1u) << "no service for an empty menu";
}

TEST_F(MealsServiceCommandsTest, LineAnalysisNamesTheKindOfTheLine) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  ClickRowNumber(window, 1);
  Seen seen = InBar(RZListTableBase::kCmdLineAnalysis);
  EXPECT_TRUE(seen.enabled);
  EXPECT_EQ(seen.text, Text(kStrAnalyzeIngredient));
  ClickRowNumber(window, 2);
  seen = InBar(RZListTableBase::kCmdLineAnalysis);
  EXPECT_FALSE(seen.enabled) << "a line of text has no nutrition";
  EXPECT_EQ(seen.text, Text(kStrAnalyzeLine));

  // Offered only now: the enabling and the labels checked above do not depend on a service being
  // there.
  services_.Offer(kRecipeIngredient, vNutritionAnalysis);
  ClickRowNumber(window, 1);
  Choose(RZListTableBase::kCmdLineAnalysis);
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].call, "Invoke");
  EXPECT_EQ(services_.runs[0].lineData.GetText(kTextTag), "Sel");
}

// The add-to dialog opened from the Meals window never offers its own menus as the place.
TEST_F(MealsServiceCommandsTest, AddToFromTheMealsWindowDoesNotOfferAMenu) {
  for (bool plan : {false, true}) {
    SCOPED_TRACE(plan ? "a meal plan shown" : "a menu shown");
    RZMealsDlg* window = plan ? OpenPlan() : OpenMenu();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Enabled(kCmdAddTo));
    // Starts as true, so the check below also fails if the dialog never opens and the script never
    // runs.
    bool menuOffered = true;
    robot_.ExpectDialog(RZAddToDlg::IDD)
        .Do([&menuOffered](CDialog& dialog) {
          menuOffered = dialog.GetDlgItem(RZAddToDlg::kMenuButton)->IsWindowEnabled();
        })
        .Press(IDCANCEL);
    Press('A', MK_ALT);
    EXPECT_FALSE(menuOffered);
    EXPECT_EQ(window->GetCommands().GetAddToParameters().disabledChoices, kAddToMealsDisabledChoices);
    Close();
  }
}

TEST_F(MealsServiceCommandsTest, PrintSettingsOfAMealPlanNeedPublishingWithoutTheModalService) {
  RZMealsDlg* window = OpenPlan();
  ASSERT_NE(window, nullptr);
  // The preference changes while the window is open. Each enabling check must therefore follow its
  // current value, not the one found at opening.
  RZPreferences::Instance().SetInteger(kPrefPublishing, 0);
  EXPECT_FALSE(Enabled(kCmdPrintSettings));
  EXPECT_TRUE(Enabled(kCmdPrintPublish));
  RZPreferences::Instance().SetInteger(kPrefPublishing, 1);
  EXPECT_TRUE(Enabled(kCmdPrintSettings));

  services_.Offer(kMealplanTag, vPublishModal);
  // Publishing is off again, yet the key still works, because a modal publishing service is now
  // offered for meal plans.
  RZPreferences::Instance().SetInteger(kPrefPublishing, 0);
  Press('P');
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].verb, vPublishModal);
  Close();

  // A menu designs its pages whatever the publishing.
  ASSERT_NE(OpenMenu(), nullptr);
  // Publishing is still 0 from above, and the modal service was offered for meal plans only, so
  // neither explains this enabling.
  EXPECT_TRUE(Enabled(kCmdPrintSettings));
}

TEST_F(MealsServiceCommandsTest, ExportIsOfferedWhenTheHostExportsCookbooksAndIsAskedForTheMealsWindow) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Enabled(kCmdExport));
  // The verb is looked up for a cookbook selection although a menu is shown, and the open window
  // picks up the new offer without being reopened.
  services_.Offer(kCookbookSel, vExport);
  ASSERT_TRUE(Enabled(kCmdExport));
  Choose(kCmdExport);
  ASSERT_EQ(services_.runs.size(), 1u);
  EXPECT_EQ(services_.runs[0].window, window) << "not its frame";
  EXPECT_EQ(services_.runs[0].call, "Perform");
}

TEST_F(MealsServiceCommandsTest, TheToolbarsAddToPopupLosesOneCommand) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  // The adjustment edits the pop-up it is given, so each call below gets a new one with the same
  // three commands.
  auto popup = [] {
    auto menu = std::make_unique<CMenu>();
    for (unsigned id : {kCmdShoppingList, kCmdNotInMealsAddTo, kCmdFavourites}) menu->AppendMenu(MF_STRING, id, "x");
    return menu;
  };
  std::unique_ptr<CMenu> addTo = popup();
  EXPECT_EQ(window->AdjustToolbarPopup(addTo.get(), static_cast<int>(kToolbarAddToPopup)), 1);
  ASSERT_EQ(addTo->GetMenuItemCount(), 2u);
  EXPECT_EQ(addTo->GetMenuItemID(0), kCmdShoppingList);
  EXPECT_EQ(addTo->GetMenuItemID(1), kCmdFavourites);

  std::unique_ptr<CMenu> other = popup();
  // With this other id the result is 0 and the three commands stay. For the add-to pop-up it was
  // 1, with one command gone.
  EXPECT_EQ(window->AdjustToolbarPopup(other.get(), 16312), 0);
  EXPECT_EQ(other->GetMenuItemCount(), 3u);
}

}  // namespace
