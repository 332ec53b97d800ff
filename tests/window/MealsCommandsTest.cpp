// The Meals window's document commands: new, save, save as, save days as meal plan, delete,
// and open the selection.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/dialogs/RZSaveAsDlg.h"
#include "menu/RZMenuView.h"
#include "resources/MealsListResources.h"
#include "resources/MealsWindowResources.h"
#include "tests/window/MealsWindowFixture.h"
#include "window/RZMealList.h"
#include "window/RZMenuList.h"
#include "window/RZNewDocumentName.h"

namespace {

// Each test puts its documents in the store first, opens the Meals window, sends it a command
// through the fixture's Run, and then compares what the object factory holds with what the window
// shows. The order matters: UseParts comes before Open, so that the fake plan editor and month
// view are the ones the window works with, and a robot is told which dialog to answer before the
// command that opens it. Verify then checks that the script was played. The fakes are steered
// through plain fields such as refuse and selected, and report through the saves counter.
class MealsCommandsTest : public MealsWindowFixture {
 protected:
  // A failed creation is reported but does not stop the test, because EXPECT_TRUE carries on; the
  // caller then gets an empty lock. The documents of a test are made before Open, so that the
  // window's lists find them.
  static AFXPtrLock<RZRTCObject> Make(RTCTag kind, const std::string& name) {
    AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kind, name, "", 1);
    EXPECT_TRUE(document) << name;
    return document;
  }

  // Gives an empty lock when the document found is not a plan, since the cast then yields null.
  // The result takes hold of the plan before the temporary lock from OpenDoc is destroyed at the
  // end of the statement.
  static AFXPtrLock<RZPlanner> Plan(const std::string& name) {
    return dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().OpenDoc(kMealplanTag, name).Get());
  }

  // The save-as dialog: a name typed, OK pressed.
  static void AnswerSaveAs(AFXRobot& robot, const std::string& name, const std::string& caption) {
    // The caption is captured by value because the check runs later, when the command opens the
    // dialog and this function has already returned.
    robot.ExpectDialog(RZSaveAsDlg::IDD)
        .Do([caption](CDialog& dialog) { EXPECT_EQ(dialog.GetWindowText(), caption); })
        .SetText(RZSaveAsDlg::kNameField, name)
        .Press(IDOK);
  }
};

// The new number is one above the highest in use: with no number, 2 and 9 taken, the result is 10.
// The gap at 3 is not filled, and the 9 counts although that menu lies in a folder.
TEST_F(MealsCommandsTest, NewMenuTakesTheNextNumberAndIsShown) {
  for (const char* name : {"Nouveau Menu", "Nouveau Menu 2", "Dossier/Nouveau Menu 9"}) Make(kMenuTag, name);
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Run(kCmdNewMenu));
  AFXPtrLock<RZRTCObject> created = RZObjectFactory::Instance().OpenDoc(kMenuTag, "Nouveau Menu 10");
  ASSERT_TRUE(created);
  // The name and the title agree and no change is pending, so a menu just created can be closed
  // without a question about saving.
  EXPECT_FALSE(created->IsModified());
  EXPECT_EQ(dynamic_cast<RZMenu*>(created.Get())->GetTitle(), "Nouveau Menu 10");
  EXPECT_EQ(window->GetMenuView()->GetMenu(), created.Get());
  std::string selected;
  ASSERT_TRUE(window->GetMenuList()->GetSelectedName(selected));
  EXPECT_EQ(selected, "Nouveau Menu 10");
  EXPECT_EQ(view_->GetSubject(), created.Get());
}

// Which kind the generic "new" makes, by what the window shows and the tab.
TEST_F(MealsCommandsTest, TheGenericNewFollowsWhatIsShown) {
  // The fakes stand in for the plan editor and the month, so showing a plan or the month here
  // exercises only the window's own choices.
  FakeMealsParts& parts = UseParts();
  Make(kMealplanTag, "Semaine");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  struct Case {
    const char* what;
    int tab;
    std::function<void()> show;
    unsigned command;
    RTCTag made;
  };
  // With a menu or a plan shown, that document's kind decides. The month has no kind of its own,
  // so the current tab decides, as the two month rows show with opposite results. The last row
  // shows that a command naming its kind wins over both the plan shown and the tab.
  const Case cases[] = {
      {"a menu shown", RZMealsDlg::kMenusTab, [window] { window->ShowSelectedMenu(); }, kCmdFileNew, kMenuTag},
      {"a plan shown", RZMealsDlg::kPlanningTab, [window] { window->ShowSelectedPlan(); }, kCmdFileNew, kMealplanTag},
      {"the month on the Planning tab", RZMealsDlg::kPlanningTab, [window] { window->ShowMonth(); },
       kCmdNewDocument, kMealplanTag},
      {"the month on the Menus tab", RZMealsDlg::kMenusTab, [window] { window->ShowMonth(); }, kCmdFileNew, kMenuTag},
      {"a plan shown, new menu asked", RZMealsDlg::kPlanningTab, [window] { window->ShowSelectedPlan(); },
       kCmdNewMenu, kMenuTag},
  };
  // The cases share one window and one store, so documents pile up from case to case. The names
  // are therefore read afresh in each round, and before the command, since the expected name
  // depends on those already taken.
  for (const Case& c : cases) {
    window->GetTabs()->SetCurSel(c.tab);
    c.show();
    const std::vector<std::string> menus = Names(kMenuTag);
    const std::vector<std::string> plans = Names(kMealplanTag);
    const bool menu = c.made == kMenuTag;
    const std::string expected =
        menu ? RZNewDocumentName("Nouveau Menu", menus) : RZNewDocumentName("Nouveau Planning", plans);
    Run(c.command);
    // Both kinds are counted, so a document of the wrong kind made beside the right one would also
    // be noticed.
    EXPECT_EQ(Names(kMenuTag).size(), menus.size() + (menu ? 1 : 0)) << c.what;
    EXPECT_EQ(Names(kMealplanTag).size(), plans.size() + (menu ? 0 : 1)) << c.what;
    AFXPtrLock<RZRTCObject> created = RZObjectFactory::Instance().OpenDoc(c.made, expected);
    EXPECT_TRUE(window->IsShowing(created)) << c.what;
    // The tab must follow the new document: in the last case the Planning tab is current when the
    // new menu is asked for, and the Menus tab must be current afterwards.
    EXPECT_EQ(window->GetTabs()->GetCurSel(), menu ? RZMealsDlg::kMenusTab : RZMealsDlg::kPlanningTab) << c.what;
    EXPECT_EQ(window->GetDisplayMode(), menu ? RZMealsDlg::kMenuShown : RZMealsDlg::kPlanShown) << c.what;
  }
  (void)parts;
}

TEST_F(MealsCommandsTest, NewDoesNothingWhenTheEditorKeepsItsDocument) {
  FakeMealsParts& parts = UseParts();
  Make(kMealplanTag, "Semaine");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
  window->ShowSelectedPlan();
  // From here on the fake editor declines to let go of its plan.
  parts.editor->refuse = true;
  Run(kCmdNewPlan);
  // The editor has to be asked before anything is created. If the plan were made first, a refusal
  // would leave a second, unwanted plan in the store.
  EXPECT_EQ(Names(kMealplanTag), std::vector<std::string>{"Semaine"});
  EXPECT_EQ(parts.editor->GetPlan()->GetName(), "Semaine");
  parts.editor->refuse = false;
}

TEST_F(MealsCommandsTest, ClosingWithAPlanShownAsksThePlanEditor) {
  FakeMealsParts& parts = UseParts();
  Make(kMealplanTag, "Semaine");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  window->ShowSelectedPlan();
  parts.editor->refuse = true;
  // The view hands on the plan editor's answer: false while it refuses, true once it agrees, with
  // the same plan shown in between.
  EXPECT_FALSE(view_->QueryHide());
  EXPECT_TRUE(window->IsPlanShown()) << "the plan stays";
  parts.editor->refuse = false;
  EXPECT_TRUE(view_->QueryHide());
}

TEST_F(MealsCommandsTest, SaveGoesToTheEditorShown) {
  FakeMealsParts& parts = UseParts();
  Make(kMealplanTag, "Semaine");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  window->ShowSelectedPlan();
  Run(kCmdFileSave);
  EXPECT_EQ(parts.editor->saves, 1);
  window->ShowMonth();
  Run(kCmdFileSave);
  // The counter still stands at 1 from the first save, so the second command did not reach the
  // plan editor hidden behind the month.
  EXPECT_EQ(parts.editor->saves, 1) << "nothing to save in the month";
}

TEST_F(MealsCommandsTest, SaveAsCopiesTheMenuShownUnderTheChosenName) {
  AFXPtrLock<RZRTCObject> brunch = Make(kMenuTag, "Brunch");
  // Set and saved before the window opens, so that the copy can be recognised by its content and
  // not just by its name.
  dynamic_cast<RZMenu*>(brunch.Get())->SetServings(6);
  brunch->Save();
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(IsEnabled(kCmdFileSaveAs));
  AFXRobot robot;
  AnswerSaveAs(robot, "Brunch du dimanche", "Enregistrer menu sous");
  Run(kCmdFileSaveAs);
  robot.Verify();
  AFXPtrLock<RZRTCObject> copy = RZObjectFactory::Instance().OpenDoc(kMenuTag, "Brunch du dimanche");
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->IsModified());
  EXPECT_EQ(dynamic_cast<RZMenu*>(copy.Get())->GetServings(), 6);
  // The title does not come over with the rest of the content: it takes the chosen name, while the
  // servings stay at 6.
  EXPECT_EQ(dynamic_cast<RZMenu*>(copy.Get())->GetTitle(), "Brunch du dimanche");
  EXPECT_EQ(window->GetMenuView()->GetMenu(), brunch.Get()) << "the editor keeps its menu";
  EXPECT_EQ(window->GetMenuList()->GetNames().size(), 2u) << "the list shows the copy";
}

TEST_F(MealsCommandsTest, SaveAsIsOfferedOnlyWhileTheEditorHoldsItsDocument) {
  FakeMealsParts& parts = UseParts();
  Make(kMealplanTag, "Semaine");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(IsEnabled(kCmdFileSaveAs)) << "the first menu is shown";
  window->ShowSelectedPlan();
  EXPECT_TRUE(IsEnabled(kCmdFileSaveAs)) << "a plan is shown";
  AFXRobot robot;
  // The caption is compared exactly, and this one ends with a space.
  AnswerSaveAs(robot, "Semaine bis", "Enregistrer organisation des repas sous ");
  Run(kCmdFileSaveAs);
  robot.Verify();
  ASSERT_TRUE(Plan("Semaine bis"));
  EXPECT_EQ(Plan("Semaine bis")->GetTitle(), "Semaine bis");

  // The editor shows calendar weeks: no plan of its own to copy.
  window->SetStateFlags(window->GetStateFlags() | RZMealsDlg::kCalendarWeeks);
  // The flag and the missing plan go together here: the window's flags say that weeks are shown,
  // and the editor has no document that could be copied.
  parts.editor->SetPlan(nullptr);
  EXPECT_FALSE(IsEnabled(kCmdFileSaveAs));
  window->ShowMonth();
  EXPECT_FALSE(IsEnabled(kCmdFileSaveAs));
  Run(kCmdFileSaveAs);  // no dialog opens: nothing is scripted
  // The parentheses keep the macro from taking the comma between the two names as the end of an
  // argument.
  EXPECT_EQ(Names(kMealplanTag), (std::vector<std::string>{"Semaine", "Semaine bis"}));
}

TEST_F(MealsCommandsTest, SaveDaysAsMealPlanCopiesTheSelectedDaysByPosition) {
  FakeMealsParts& parts = UseParts();
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  AFXPtrLock<RZCalendar> calendar = dynamic_cast<RZCalendar*>(
      RZObjectFactory::Instance().OpenDoc(kCalendarTag, "Calendrier").Get());
  ASSERT_TRUE(calendar);
  const long monday = 1780272000;  // 1 June 2026
  AFXPtrLock<RZDay> first = calendar->GetDay(monday);
  // Dates count seconds, so adding 86400 moves from Monday to Tuesday 2 June.
  AFXPtrLock<RZDay> second = calendar->GetDay(monday + 86400);
  first->AddMenu(-1)->SetTitle("Crêpes");
  window->ShowMonth();
  // The selection is a list of groups of days. One group holding one day without meals is not
  // enough to enable the command.
  parts.month->selected = {{second}};
  EXPECT_FALSE(IsEnabled(kCmdSaveDaysAsPlan)) << "the selected day holds no meal";
  // The first day is in both groups on purpose, which lets the checks below tell copying by
  // position from adding the groups end to end.
  parts.month->selected = {{first, second}, {first}};
  EXPECT_TRUE(IsEnabled(kCmdSaveDaysAsPlan));

  AFXRobot robot;
  AnswerSaveAs(robot, "Ma semaine", "Save Days As MealPlan");
  Run(kCmdSaveDaysAsPlan);
  robot.Verify();
  AFXPtrLock<RZPlanner> plan = Plan("Ma semaine");
  ASSERT_TRUE(plan);
  EXPECT_FALSE(plan->IsModified());
  EXPECT_EQ(plan->GetTitle(), "Ma semaine");
  EXPECT_EQ(plan->GetLastDay(), 7) << "the default days, the selected ones copied over the first";
  // One meal, although the day was selected twice: copying replaces what a day holds and does not
  // add to it.
  ASSERT_EQ(plan->GetDay(0)->GetMenuCount(), 1);
  EXPECT_EQ(plan->GetDay(0)->GetMenu(0)->GetTitle(), "Crêpes");
  EXPECT_EQ(plan->GetDay(1)->GetMenuCount(), 0) << "the empty day copied over the default";
  // Day 2 keeps the three meals it was created with. Had the second group been placed after the
  // first, this day would hold the single meal of the first day.
  EXPECT_EQ(plan->GetDay(2)->GetMenuCount(), 3);
  std::string selected;
  window->GetMealList()->GetSelectedName(selected);
  EXPECT_EQ(window->GetMealList()->GetNames(), std::vector<std::string>{"Ma semaine"}) << "the list was refreshed";

  window->ShowSelectedMenu();
  EXPECT_FALSE(IsEnabled(kCmdSaveDaysAsPlan)) << "a menu has no days";
}

TEST_F(MealsCommandsTest, ACancelledSaveDaysCreatesNothing) {
  FakeMealsParts& parts = UseParts();
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  window->ShowMonth();
  (void)parts;
  AFXRobot robot;
  robot.ExpectDialog(RZSaveAsDlg::IDD).Press(IDCANCEL);
  Run(kCmdSaveDaysAsPlan);
  robot.Verify();
  // The plan is created only once a name has been accepted, so cancelling leaves no half-made
  // document behind.
  EXPECT_TRUE(Names(kMealplanTag).empty());
}

TEST_F(MealsCommandsTest, OpenTheSelectionFollowsTheTab) {
  UseParts();
  Make(kMenuTag, "Brunch");
  Make(kMealplanTag, "Semaine");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  window->ShowMonth();
  // The month is shown, so no document is open and the label can only come from the current tab
  // and its list.
  AFXCmdUI menus = Query(kCmdOpenSelection);
  EXPECT_EQ(menus.GetEnabled(), true);
  EXPECT_EQ(menus.GetText(), "Ouvrir le menu sé&lectionné");
  Run(kCmdOpenSelection);
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kMenuShown);

  window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
  // This replaces the whole set of flags, as if calendar weeks had been shown last. Opening the
  // selection must still end with the selected plan in the editor.
  window->SetStateFlags(RZMealsDlg::kCalendarWeeks);
  EXPECT_EQ(Query(kCmdOpenSelection).GetText(), "Ouvrir l'organisation des repas sé&lectionnée");
  Run(kCmdOpenSelection);
  EXPECT_TRUE(window->IsPlanShown()) << "a plan, not calendar weeks";
  EXPECT_EQ(parts_->editor->GetPlan()->GetName(), "Semaine");
}

TEST_F(MealsCommandsTest, DeleteActsOnThePageShown) {
  UseParts();
  Make(kMenuTag, "Brunch");
  Make(kMealplanTag, "Semaine");
  Make(kMealplanTag, "Vacances");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  AFXRobot robot;
  // The tab is clicked as a user would do it, so the page changes through the window's own
  // handling before the command is sent.
  robot.Click(window->GetTabs(), window->GetTabs()->GetItemRect(RZMealsDlg::kPlanningTab).CenterPoint());
  robot.ExpectMessageBox(kStrDeletePlan, IDOK);
  Run(kCmdDelete);
  robot.Verify();
  // Of the two plans the first goes. The menu stays, although its list has a row as well, because
  // its page is not the one shown.
  EXPECT_EQ(Names(kMealplanTag), std::vector<std::string>{"Vacances"});
  EXPECT_EQ(Names(kMenuTag), std::vector<std::string>{"Brunch"});
}

}  // namespace
