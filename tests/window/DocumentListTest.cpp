// The Meals window's lists of menus and meal plans: their rows, the first document of each,
// deleting, selecting after a change, dragging, copying and the keys of the menu list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuView.h"
#include "resources/MealsListResources.h"
#include "resources/MealsWindowResources.h"
#include "tests/support/CaseName.h"
#include "tests/window/MealsWindowFixture.h"
#include "window/RZMealList.h"
#include "window/RZMenuList.h"

namespace {

// Drives the window's lists of menus and meal plans with simulated clicks and keys, and compares
// the rows shown with the names stored and with the document in the view. Make stores documents,
// in most tests before Open so that the window finds them, and Run sends a command to the window.
// A question box has to be announced to the robot before the command that raises it. A click or an
// arrow key only selects a row; a double click or Enter shows its document.
class DocumentListTest : public MealsWindowFixture {
 protected:
  // The document is stored by the time this returns, so callers that don't need the object can
  // ignore the lock and find it by name.
  static AFXPtrLock<RZRTCObject> Make(RTCTag kind, const std::string& name) {
    AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kind, name, "", 1);
    EXPECT_TRUE(document) << name;
    return document;
  }

  // Reads the list box itself, so this is what the person sees; Names gives what is stored.
  static std::vector<std::string> Rows(RZDocumentList* list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list->GetListBox()->GetCount(); ++i) rows.push_back(list->GetListBox()->GetText(i));
    return rows;
  }

  static std::string Selected(RZDocumentList* list) {
    std::string name;
    list->GetSelectedName(name);
    return name;
  }

  void ClickTab(RZMealsDlg* window, int tab) {
    CTabCtrl* tabs = window->GetTabs();
    AFXRobot robot;
    robot.Click(tabs, tabs->GetItemRect(tab).CenterPoint());
  }

  void ClickRow(RZDocumentList* list, int row) {
    AFXRobot robot;
    robot.Click(list->GetListBox(), list->GetListBox()->GetItemRect(row).CenterPoint());
  }
};

TEST_F(DocumentListTest, ShowingThePlanningPageWithNoPlanCreatesTheFirstWithSevenDaysOfThreeMeals) {
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Names(kMenuTag), std::vector<std::string>{"Nouveau Menu 1"}) << "the first page made its first menu";
  // A page makes its first document when it is shown, not when the window opens, so the plan must
  // not exist before the click on its tab.
  EXPECT_TRUE(Names(kMealplanTag).empty()) << "the hidden page waits until it is shown";
  ClickTab(window, RZMealsDlg::kPlanningTab);
  ASSERT_EQ(Names(kMealplanTag), std::vector<std::string>{"Nouveau Planning 1"});
  EXPECT_EQ(Rows(window->GetMealList()), std::vector<std::string>{"Nouveau Planning 1"});
  EXPECT_EQ(window->GetMealList()->GetListBox()->GetCurSel(), 0);

  // Opened through the factory and not taken from the window, so the checks below look at the
  // stored plan.
  AFXPtrLock<RZRTCObject> stored = RZObjectFactory::Instance().OpenDoc(kMealplanTag, "Nouveau Planning 1");
  auto* plan = dynamic_cast<RZPlanner*>(stored.Get());
  ASSERT_NE(plan, nullptr);
  EXPECT_FALSE(plan->IsModified()) << "committed";
  EXPECT_EQ(plan->GetTitle(), "Nouveau Planning 1");
  // The last day is counted from 1 while GetDay takes an index from 0, so the loop runs from 0 to
  // 6.
  ASSERT_EQ(plan->GetLastDay(), 7);
  for (unsigned d = 0; d < 7; ++d) {
    AFXPtrLock<RZDay> day = plan->GetDay(d);
    ASSERT_EQ(day->GetMenuCount(), 3) << "day " << d;
    const int courses[] = {1, 4, 6};
    // The leading space is part of each title and is compared with it.
    const char* titles[] = {" Petit déjeuner", " Déjeuner", " Dîner"};
    for (int m = 0; m < 3; ++m) {
      EXPECT_EQ(day->GetMenu(m)->GetCourse(), courses[m]) << "day " << d;
      EXPECT_EQ(day->GetMenu(m)->GetTitle(), titles[m]) << "day " << d;
    }
  }
}

// Deleting the only document of its kind that bears the first name: the replacement takes
// the name once it is free, so the list never ends empty, and it is a new document.
struct OnlyCase {
  // What differs between the two kinds: the tab their list is on, the string of the question asked
  // before deleting, and the name given to a first document.
  const char* what;
  RTCTag kind;
  int tab;
  unsigned question;
  const char* firstName;
};

void PrintTo(const OnlyCase& c, std::ostream* out) { *out << c.what; }

class DocumentListOnlyTest : public DocumentListTest, public testing::WithParamInterface<OnlyCase> {};

TEST_P(DocumentListOnlyTest, DeletingTheOnlyDocumentNamedAsTheFirstLeavesAFreshFirstOne) {
  const OnlyCase& c = GetParam();
  // Called before Open; the test later reads parts_->editor to see which plan is shown.
  UseParts();
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  // For plans this click also creates the document that is about to be deleted.
  ClickTab(window, c.tab);
  ASSERT_EQ(Names(c.kind), std::vector<std::string>{c.firstName});
  Run(kCmdOpenSelection);
  AFXRobot robot;
  robot.ExpectMessageBox(c.question, IDOK);
  EXPECT_TRUE(Run(kCmdDelete));
  robot.Verify();
  ASSERT_EQ(robot.GetMessageBoxes().size(), 1u);
  EXPECT_EQ(robot.GetMessageBoxes()[0].icon, MB_ICONQUESTION);
  EXPECT_EQ(robot.GetMessageBoxes()[0].buttons, (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_EQ(Names(c.kind), std::vector<std::string>{c.firstName});
  // The two lists have different types, so one branch is cast to their common base to give the
  // conditional a single type.
  RZDocumentList* list = c.tab == RZMealsDlg::kMenusTab ? static_cast<RZDocumentList*>(window->GetMenuList())
                                                        : window->GetMealList();
  EXPECT_EQ(Rows(list), std::vector<std::string>{c.firstName});
  AFXPtrLock<RZRTCObject> after = RZObjectFactory::Instance().OpenDoc(c.kind, c.firstName);
  ASSERT_TRUE(after);
  EXPECT_FALSE(after->IsModified());
  if (c.kind == kMealplanTag) {
    // Seven days show that the replacement was filled like a first plan and not just created under
    // the name.
    EXPECT_EQ(dynamic_cast<RZPlanner*>(after.Get())->GetLastDay(), 7) << "the default content";
    EXPECT_EQ(parts_->editor->GetPlan(), after.Get()) << "the fresh plan is shown";
  } else {
    EXPECT_EQ(window->GetMenuView()->GetMenu(), after.Get()) << "the fresh menu is shown";
  }
  // The view must have moved on to the new document too, not kept the deleted one.
  EXPECT_EQ(view_->GetSubject(), after.Get());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DocumentListOnlyTest,
    testing::Values(OnlyCase{"menu", kMenuTag, RZMealsDlg::kMenusTab, kStrDeleteMenu, "Nouveau Menu 1"},
                    OnlyCase{"meal plan", kMealplanTag, RZMealsDlg::kPlanningTab, kStrDeletePlan,
                             "Nouveau Planning 1"}),
    [](const testing::TestParamInfo<OnlyCase>& info) { return CaseName(info.param.what); });

// With a second menu in store no replacement is needed: the remaining one takes the place of the
// deleted one in the list's window and in the view alike.
TEST_F(DocumentListTest, DeletingTheShownMenuShowsTheNextOne) {
  Make(kMenuTag, "Brunch");
  Make(kMenuTag, "Dîner");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->GetMenuView()->GetMenu()->GetName(), "Brunch");
  AFXRobot robot;
  robot.ExpectMessageBox(kStrDeleteMenu, IDOK);
  Run(kCmdDelete);
  EXPECT_EQ(Names(kMenuTag), std::vector<std::string>{"Dîner"});
  EXPECT_EQ(view_->GetSubject(), window->GetMenuView()->GetMenu());
  ASSERT_NE(window->GetMenuView()->GetMenu(), nullptr);
  EXPECT_EQ(window->GetMenuView()->GetMenu()->GetName(), "Dîner");
}

TEST_F(DocumentListTest, CancellingTheDeleteQuestionKeepsEverythingAndSelectsTheFirstRow) {
  Make(kMenuTag, "Brunch");
  Make(kMenuTag, "Dîner");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  // The second row is selected on purpose, since the selection must be seen to go back to the
  // first row after Cancel.
  ClickRow(list, 1);
  ASSERT_EQ(Selected(list), "Dîner");
  AFXRobot robot;
  robot.ExpectMessageBox(kStrDeleteMenu, IDCANCEL);
  Run(kCmdDelete);
  EXPECT_EQ(Names(kMenuTag), (std::vector<std::string>{"Brunch", "Dîner"}));
  EXPECT_EQ(list->GetListBox()->GetCurSel(), 0);
  EXPECT_EQ(Selected(list), "Brunch");
}

// A row shows the part of a name after its last slash or backslash: "Dossier\Menu du dimanche"
// appears as "Menu du dimanche". Opening or deleting by the shown text would miss the stored
// document, or create a new one under the short name.
TEST_F(DocumentListTest, RowsShowCutNamesButEveryLookupUsesTheStoredName) {
  AFXPtrLock<RZRTCObject> sunday = Make(kMenuTag, "Dossier\\Menu du dimanche");
  dynamic_cast<RZMenu*>(sunday.Get())->SetServings(8);
  sunday->Save();
  Make(kMenuTag, "Cuisine/Menu léger");
  Make(kMenuTag, "A emporter");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  const std::vector<std::string> stored = Names(kMenuTag);
  std::vector<std::string> shown;
  for (const std::string& name : stored) shown.push_back(RZDocumentList::DisplayName(name));
  EXPECT_EQ(Rows(list), shown);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Menu du dimanche"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Menu léger"), shown.end());

  // The row is found by the stored name, so the test doesn't depend on how the list sorts. It does
  // need the rows to follow the order of Names, which the comparison above has established.
  const int row = static_cast<int>(std::find(stored.begin(), stored.end(), "Dossier\\Menu du dimanche") - stored.begin());
  ClickRow(list, row);
  AFXRobot robot;
  robot.DoubleClick(list->GetListBox(), list->GetListBox()->GetItemRect(row).CenterPoint());
  // Compares objects, not names; the lock held in sunday keeps the object alive for it.
  EXPECT_EQ(window->GetMenuView()->GetMenu(), sunday.Get()) << "the stored menu, not a new one of the cut name";
  EXPECT_EQ(Names(kMenuTag), stored) << "nothing was created";

  robot.ExpectMessageBox(kStrDeleteMenu, IDOK);
  Run(kCmdDelete);
  const std::vector<std::string> left = Names(kMenuTag);
  EXPECT_EQ(std::find(left.begin(), left.end(), "Dossier\\Menu du dimanche"), left.end()) << "the stored one went";
  EXPECT_EQ(left.size(), 2u);
}

// The three names are picked to confuse a list box search: "Menu" is the start of "Menu du
// dimanche" and differs from "menu" only in case. A search by prefix, or one that ignores case,
// would select the wrong row after the refill.
TEST_F(DocumentListTest, AChangeNoticeKeepsTheSelectedRowByItsWholeName) {
  Make(kMenuTag, "Menu");
  Make(kMenuTag, "Menu du dimanche");
  Make(kMenuTag, "menu");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  const std::vector<std::string> rows = list->GetNames();
  for (const char* name : {"Menu", "Menu du dimanche", "menu"}) {
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), name) - rows.begin());
    ClickRow(list, row);
    window->NotifyMenusChanged(nullptr);
    EXPECT_EQ(Selected(list), name);
    EXPECT_EQ(list->GetListBox()->GetCurSel(), row) << name;
  }
  // After a notice, Delete deletes the row that is shown selected.
  const int plain = static_cast<int>(std::find(rows.begin(), rows.end(), "Menu") - rows.begin());
  // The delete must reach exactly "Menu", leaving the longer name and the lower-case one.
  ClickRow(list, plain);
  window->NotifyMenusChanged(nullptr);
  AFXRobot robot;
  robot.ExpectMessageBox(kStrDeleteMenu, IDOK);
  Run(kCmdDelete);
  EXPECT_EQ(Names(kMenuTag), (std::vector<std::string>{"Menu du dimanche", "menu"}));
}

TEST_F(DocumentListTest, EachListHearsOnlyTheNewsOfItsKind) {
  Make(kMenuTag, "Brunch");
  Make(kMealplanTag, "Semaine");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  // Stored behind the lists' backs (by another program on the same file); the news then
  // says which kind changed.
  RZWorldMap& registry = RZWorldMap::Instance();
  // With both lists detached, storing the new documents reaches neither of them. They are attached
  // again before the news, so what they show then comes from the notice alone.
  registry.Detach(window->GetMenuList());
  registry.Detach(window->GetMealList());
  Make(kMenuTag, "Dîner");
  Make(kMealplanTag, "Vacances");
  registry.Attach(window->GetMenuList());
  registry.Attach(window->GetMealList());
  window->NotifyPlansChanged("Vacances");
  EXPECT_EQ(Rows(window->GetMealList()), (std::vector<std::string>{"Semaine", "Vacances"}));
  // Dîner is already stored here, so its absence shows that the menu list did not refill on news
  // about plans.
  EXPECT_EQ(Rows(window->GetMenuList()), std::vector<std::string>{"Brunch"});
  window->NotifyMenusChanged("Dîner");
  EXPECT_EQ(Rows(window->GetMenuList()), (std::vector<std::string>{"Brunch", "Dîner"}));
}

TEST_F(DocumentListTest, AStaleRowIsReCreatedOnlyWhenThePersonAsksForIt) {
  Make(kMenuTag, "Brunch");
  AFXPtrLock<RZRTCObject> gone = Make(kMenuTag, "Dîner");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  // Deleted behind the list's back (as by another program on the same file): no notice
  // reaches it.
  RZWorldMap::Instance().Detach(list);
  ASSERT_EQ(gone->Delete(), 1);
  RZWorldMap::Instance().Attach(list);
  // The last lock held here is let go, so the test no longer keeps the deleted object alive.
  gone = nullptr;
  ASSERT_EQ(list->GetNames().size(), 2u);
  list->SelectRow(1);
  EXPECT_EQ(list->CanCopy(), 0);
  EXPECT_FALSE(list->WriteSelectedReference()) << "nothing to drag";
  // The answers don't matter here; the commands are queried to see that working out their state
  // has no side effect.
  IsEnabled(kCmdFileSaveAs);
  IsEnabled(kCmdOpenSelection);
  // Idle tasks are run as well, so that work put off until later would also show up in the stored
  // names.
  RZObjectFactory::Instance().RunIdleTasks();
  EXPECT_EQ(Names(kMenuTag), std::vector<std::string>{"Brunch"}) << "enabling and rendering create nothing";

  // Choosing the row is asking for it: a new menu of that name.
  AFXPtrLock<RZObject> chosen;
  list->GetSelectedDoc(chosen);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(Names(kMenuTag), (std::vector<std::string>{"Brunch", "Dîner"}));
}

TEST_F(DocumentListTest, ASelectionStartsADragOnlyWhileTheButtonIsHeld) {
  Make(kMenuTag, "Brunch");
  Make(kMenuTag, "Dîner");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  AFXRobot robot;
  // Opening selected Brunch, so one Down arrow moves to Dîner without a mouse button being held.
  list->GetListBox()->SetFocus();
  robot.Key(VK_DOWN);
  EXPECT_EQ(Selected(list), "Dîner");
  EXPECT_TRUE(robot.GetDrags().empty()) << "a keyboard selection drags nothing";

  const CPoint press = list->GetListBox()->GetItemRect(0).CenterPoint();
  robot.ExpectDrag().Cancel();
  robot.DragFrom(list->GetListBox(), press, MK_LBUTTON);
  ASSERT_EQ(robot.GetDrags().size(), 1u);
  const AFXRobot::DragSeen& drag = robot.GetDrags()[0];
  EXPECT_EQ(drag.formats, std::vector<unsigned>{RZClipboardFormats::MenuList()});
  EXPECT_EQ(drag.label, list->GetListBox()->GetText(0)) << "the dragged menu's name shows under the mouse";
  // A menu can only be copied by dragging, whereas the lines of a table may also be moved.
  EXPECT_EQ(drag.allowedEffects, DROPEFFECT_COPY);
  CPoint screen = press;
  list->GetListBox()->ClientToScreen(&screen);
  ASSERT_TRUE(drag.startRect.has_value());
  EXPECT_EQ(*drag.startRect, CRect(screen.x - 5, screen.y - 5, screen.x + 5, screen.y + 5));
  // A cancelled drag must also end the list's own dragging state.
  EXPECT_FALSE(list->IsDragging());
}

TEST_F(DocumentListTest, CopyPutsTheSelectedDocumentsReferenceOnTheClipboard) {
  // The apostrophe and the accents have to survive the way through the clipboard and back.
  Make(kMealplanTag, "Semaine d'été");
  UseParts();
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  ClickTab(window, RZMealsDlg::kPlanningTab);
  RZMealList* list = window->GetMealList();
  // The stored plan is already selected once its page is shown, so no row needs to be clicked
  // before copying.
  ASSERT_EQ(list->CanCopy(), 1);
  list->CopySelected();
  AFXDataObject clipboard;
  clipboard.AttachClipboard();
  RZClipboardRefList read(RZClipboardFormats::kMealPlanListName);
  ASSERT_TRUE(read.GetFromDataObject(&clipboard));
  ASSERT_EQ(read.GetItemCount(), 1);
  EXPECT_TRUE(read.GetItem(0).Equal(RZPersistentReference(kMealplanTag, "Semaine d'été")));
}

// Walks through the keys in one go: Down moves the selection only, Enter shows the selected menu,
// and Delete asks the same question as the delete command. The focus has to be back on the list
// box afterwards, so that the keys go on working.
TEST_F(DocumentListTest, TheMenuListsKeysShowAndDelete) {
  Make(kMenuTag, "Brunch");
  Make(kMenuTag, "Dîner");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  AFXRobot robot;
  list->GetListBox()->SetFocus();
  robot.Key(VK_DOWN);
  EXPECT_EQ(window->GetMenuView()->GetMenu()->GetName(), "Brunch") << "moving does not show";
  robot.Key(VK_RETURN);
  EXPECT_EQ(window->GetMenuView()->GetMenu()->GetName(), "Dîner");
  robot.ExpectMessageBox(kStrDeleteMenu, IDOK);
  robot.Key(VK_DELETE);
  robot.Verify();
  EXPECT_EQ(Names(kMenuTag), std::vector<std::string>{"Brunch"});
  EXPECT_EQ(CWnd::GetFocus(), list->GetListBox());
}

TEST_F(DocumentListTest, DoubleClickShowsTheRowUnlessItIsShownAlready) {
  Make(kMenuTag, "Brunch");
  Make(kMenuTag, "Dîner");
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  AFXRobot robot;
  // Kept to compare the object itself: double-clicking the row of the menu already shown must
  // leave that same object in place.
  RZMenu* shown = window->GetMenuView()->GetMenu();
  robot.DoubleClick(list->GetListBox(), list->GetListBox()->GetItemRect(0).CenterPoint());
  EXPECT_EQ(window->GetMenuView()->GetMenu(), shown);
  robot.DoubleClick(list->GetListBox(), list->GetListBox()->GetItemRect(1).CenterPoint());
  EXPECT_EQ(window->GetMenuView()->GetMenu()->GetName(), "Dîner");
}

}  // namespace
