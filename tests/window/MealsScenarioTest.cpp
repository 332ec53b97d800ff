// A person's use of the Meals window over several runs of the program: new menus and plans,
// the window closed and the store file opened again, the last documents deleted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZPlanner.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CTabCtrl.h"
#include "menu/RZMenuView.h"
#include "resources/MealsListResources.h"
#include "resources/MealsWindowResources.h"
#include "tests/window/MealsWindowFixture.h"
#include "window/RZMealList.h"
#include "window/RZMenuList.h"

namespace {

class MealsScenarioTest : public MealsWindowFixture {};

TEST_F(MealsScenarioTest, NewMenusAndPlansOutliveTheWindowAndTheLastOnesAreReplaced) {
  FakeMealsParts& parts = UseParts();
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetMenuView()->GetMenu()->GetName(), "Nouveau Menu 1");
  Run(kCmdNewMenu);
  EXPECT_EQ(window->GetMenuView()->GetMenu()->GetName(), "Nouveau Menu 2");
  // The first plan of all: the Planning page, shown for it, makes no other of its own.
  Run(kCmdNewPlan);
  EXPECT_EQ(Names(kMealplanTag), std::vector<std::string>{"Nouveau Planning 1"});
  ASSERT_NE(parts.editor->GetPlan(), nullptr);
  EXPECT_EQ(parts.editor->GetPlan()->GetName(), "Nouveau Planning 1");
  EXPECT_EQ(window->GetTabs()->GetCurSel(), RZMealsDlg::kPlanningTab);
  Run(kCmdFileNew);
  EXPECT_EQ(Names(kMealplanTag), (std::vector<std::string>{"Nouveau Planning 1", "Nouveau Planning 2"}));
  Close();

  OpenStore();
  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kPlanShown);
  EXPECT_EQ(parts.editor->GetPlan()->GetName(), "Nouveau Planning 2") << "the row selected when it closed";
  EXPECT_EQ(window->GetMenuList()->GetNames(), (std::vector<std::string>{"Nouveau Menu 1", "Nouveau Menu 2"}));

  AFXRobot robot;
  for (int i = 0; i < 2; ++i) robot.ExpectMessageBox(kStrDeletePlan, IDOK);
  Run(kCmdDelete);
  Run(kCmdDelete);
  robot.Verify();
  EXPECT_EQ(Names(kMealplanTag), std::vector<std::string>{"Nouveau Planning 1"}) << "a fresh first plan";
  EXPECT_EQ(window->GetMealList()->GetNames(), std::vector<std::string>{"Nouveau Planning 1"});
  AFXPtrLock<RZPlanner> fresh =
      dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().OpenDoc(kMealplanTag, "Nouveau Planning 1").Get());
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->GetLastDay(), 7);

  // The menus the same way, down to the last one.
  window->GetTabs()->SetCurSel(RZMealsDlg::kMenusTab);
  for (int i = 0; i < 2; ++i) robot.ExpectMessageBox(kStrDeleteMenu, IDOK);
  Run(kCmdDelete);
  Run(kCmdDelete);
  robot.Verify();
  EXPECT_EQ(Names(kMenuTag), std::vector<std::string>{"Nouveau Menu 1"});
  EXPECT_EQ(window->GetMenuList()->GetNames(), std::vector<std::string>{"Nouveau Menu 1"});
}

}  // namespace
