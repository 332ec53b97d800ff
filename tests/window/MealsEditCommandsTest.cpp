// The Meals window's Edit commands as the person uses them from the menu bar and the keys:
// which field, list or editor each goes to, and their enabling and texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXWaitCursor.h"
#include "host/ui/controls/AFXComboEditor.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"
#include "tests/window/MealsRoutingFixture.h"
#include "window/RZMealsCommands.h"

namespace {

// Drives an open Meals window by clicks, keys and menu-bar choices and checks where each Edit
// command lands. A test opens a menu or a plan, puts the focus in a title, list, table, cell or
// combo field, then reads the command's state through InBar or Enabled and runs it with Choose or
// Press. What happened is read back from the clipboard formats and from menu_ and plan_, the
// documents under edit. The order matters: the same command changes target with the focus, so the
// click has to come before the state is read.
class MealsEditCommandsTest : public MealsRoutingFixture {};

TEST_F(MealsEditCommandsTest, CutInTheTitleFieldTakesItsTextAndLeavesTheLines) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  ClickTitle(window);
  // Press adds Ctrl unless told otherwise, so these are Ctrl+A and Ctrl+X: the cut needs the whole
  // title selected first.
  Press('A');
  Press('X');
  EXPECT_EQ(TitleField(window)->GetText(), "");
  EXPECT_EQ(ClipboardText(), "Dîner");
  EXPECT_EQ(Items(*menu_), (std::vector<std::string>{"Sel", "Salade"}));
  EXPECT_FALSE(ClipboardHas(RZClipboardFormats::MenuItemRecords())) << "no line was cut";
}

// The person selects a line, then clicks the list: the list's document is what Copy takes,
// and Cut, which would clear the editor's line in its place, is not offered.
TEST_F(MealsEditCommandsTest, WithTheFocusInTheMenuListCopyTakesTheMenuAndCutIsDisabled) {
  // The list has to win over both editors, the menu's and the plan's, so the same steps run once
  // with each shown.
  for (bool plan : {false, true}) {
    SCOPED_TRACE(plan ? "a meal plan shown" : "a menu shown");
    RZMealsDlg* window = plan ? OpenPlan() : OpenMenu();
    ASSERT_NE(window, nullptr);
    ClickRowNumber(window, 1);
    // Shows that Cut was available a moment before: when it is disabled below, the moved focus is
    // the cause, not a missing selection.
    ASSERT_TRUE(Enabled(kCmdEditCut)) << "the selected line can be cut";
    ClickMenuList(window);
    EXPECT_FALSE(Enabled(kCmdEditCut));
    // The key takes another way in than the menu item, so a disabled Cut must also do nothing when
    // Ctrl+X is pressed.
    Press('X');
    EXPECT_FALSE(ClipboardHas(RZClipboardFormats::MenuList()));
    EXPECT_EQ(Items(*menu_), (std::vector<std::string>{"Sel", "Salade"}));
    // The fixture's plan holds two days, Soupe and Gratin, so 2 means that neither was taken out.
    EXPECT_EQ(plan_->GetLastDay(), 2);
    EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItem(0)->GetText(), "Soupe");

    ASSERT_TRUE(Enabled(kCmdEditCopy));
    Choose(kCmdEditCopy);
    EXPECT_TRUE(ClipboardHas(RZClipboardFormats::MenuList()));
    EXPECT_FALSE(ClipboardHas(RZClipboardFormats::MenuItemRecords())) << "the editor's line was not copied";
    // The menu list copied in this pass would otherwise still be there in the next one and fail
    // its check that Ctrl+X put none on the clipboard.
    ResetClipboard();
    Close();
  }
}

TEST_F(MealsEditCommandsTest, WithTheFocusInThePlanListCopyTakesThePlan) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  CTabCtrl* tabs = window->GetTabs();
  robot_.Click(tabs, tabs->GetItemRect(RZMealsDlg::kPlanningTab).CenterPoint());
  RZListBox* plans = window->GetMealList()->GetListBox();
  // The row's rectangle is asked for by this index, so a list with nothing selected must stop the
  // test here.
  ASSERT_GE(plans->GetCurSel(), 0);
  robot_.Click(plans, plans->GetItemRect(plans->GetCurSel()).CenterPoint());
  EXPECT_FALSE(Enabled(kCmdEditCut));
  Press('C');
  EXPECT_TRUE(ClipboardHas(RZClipboardFormats::MealPlanList()));
  // The window was opened on a menu, so a copy that still went to the menu list would show up
  // here.
  EXPECT_FALSE(ClipboardHas(RZClipboardFormats::MenuList()));
}

// A cell being edited takes a text from the clipboard as its own text, not as a line.
TEST_F(MealsEditCommandsTest, PasteInACellBeingEditedTakesTheTextIntoTheCell) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  // The menu has two lines, Sel in row 1 and Salade in row 2, so row 3 is the empty row where a
  // new line is typed.
  robot_.Click(Table(window), CellCenter(*Table(window), 3, RZMenuTable::kTextCol));
  ASSERT_NE(dynamic_cast<AFXCellEditor*>(CWnd::GetFocus()), nullptr);
  EXPECT_FALSE(Enabled(kCmdEditPaste)) << "nothing to paste";
  // The state is worked out anew at each reading: only the clipboard changes between the two
  // checks, and Paste goes from disabled to enabled.
  AFXClipboardSlot::Current().SetText("Poivre");
  ASSERT_TRUE(Enabled(kCmdEditPaste));
  Choose(kCmdEditPaste);
  EXPECT_EQ(Table(window)->GetCellEditor()->GetText(), "Poivre");
  EXPECT_EQ(Items(*menu_).size(), 2u) << "the line is made when the editing ends";
  // The 0 drops the default Ctrl: a plain Return ends the editing and turns the text into the
  // third line.
  Press(VK_RETURN, 0);
  EXPECT_EQ(Items(*menu_), (std::vector<std::string>{"Sel", "Salade", "Poivre"}));
}

TEST_F(MealsEditCommandsTest, CutOfALineCopiesItAndClearsItInTheSameEditor) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  ClickRowNumber(window, 1);
  // The count only has to rise across the command, so wait cursors shown while the window opened
  // do not matter.
  const long waits = AFXWaitCursor::GetShownCount();
  Choose(kCmdEditCut);
  EXPECT_GT(AFXWaitCursor::GetShownCount(), waits) << "the command ran under the wait cursor";
  EXPECT_TRUE(ClipboardHas(RZClipboardFormats::MenuItemRecords()));
  // Cutting empties the line but keeps its row: Sel, Salade becomes an empty text and Salade,
  // still two items. Deleting a line, as the undo test does, removes the row itself.
  EXPECT_EQ(Items(*menu_)[0], "") << "the line's text went";
  EXPECT_EQ(Items(*menu_).size(), 2u);
}

TEST_F(MealsEditCommandsTest, SelectAllIsOfferedOnlyInATextField) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  ClickMenuList(window);
  EXPECT_FALSE(Enabled(kCmdEditSelectAll)) << "in the list";
  ClickRowNumber(window, 1);
  EXPECT_FALSE(Enabled(kCmdEditSelectAll)) << "in the table";
  ClickTitle(window);
  ASSERT_TRUE(Enabled(kCmdEditSelectAll)) << "in the title";
  Choose(kCmdEditSelectAll);
  EXPECT_EQ(TitleField(window)->GetSelText(), "Dîner");

  // Row 2 is Salade. The click moves the focus from the title to the cell's own editor, so the
  // next Select All must act on that text instead.
  robot_.Click(Table(window), CellCenter(*Table(window), 2, RZMenuTable::kTextCol));
  AFXCellEditor* cell = Table(window)->GetCellEditor();
  ASSERT_EQ(CWnd::GetFocus(), cell);
  ASSERT_TRUE(Enabled(kCmdEditSelectAll)) << "in a cell";
  Choose(kCmdEditSelectAll);
  EXPECT_EQ(cell->GetSelText(), "Salade");
}

// A combo box's field has text of its own: cutting or copying needs a selection in it.
TEST_F(MealsEditCommandsTest, AComboFieldCutsAndCopiesOnlyASelection) {
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  // The window takes ownership of the combo; the pointer kept here is good only while the window
  // is open.
  auto* combo = window->CreateChild(std::make_unique<AFXComboEditor>(),
                                    AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 80, 20), 0});
  ASSERT_NE(combo, nullptr);
  combo->SetText("Dîner");
  robot_.Click(combo);
  // Equal ends mean a caret with nothing selected; 5 is the end of the five letters of Dîner.
  combo->SetSel(5, 5);
  EXPECT_FALSE(Enabled(kCmdEditCut));
  EXPECT_FALSE(Enabled(kCmdEditCopy));
  EXPECT_FALSE(Enabled(kCmdEditSelectAll)) << "select all is for rich-edit fields and cells";
  // Clear differs from Cut and Copy: a caret alone is enough for it to be offered.
  EXPECT_TRUE(Enabled(kCmdEditClear));
  // Positions 0 to 2 cover the first two letters, so the cut leaves "ner" and the paste puts "Dî"
  // back in front of it.
  combo->SetSel(0, 2);
  ASSERT_TRUE(Enabled(kCmdEditCut));
  Choose(kCmdEditCut);
  EXPECT_EQ(combo->GetText(), "ner");
  EXPECT_EQ(ClipboardText(), "Dî");
  ASSERT_TRUE(Enabled(kCmdEditPaste));
  Choose(kCmdEditPaste);
  EXPECT_EQ(combo->GetText(), "Dîner");
  EXPECT_EQ(Items(*menu_), (std::vector<std::string>{"Sel", "Salade"}));
}

TEST_F(MealsEditCommandsTest, UndoReadsWhatItTakesBackAndIsDisabledWithNothingToTakeBack) {
  const std::string cannotUndo = RZResources::Instance().LoadString(RZMealsCommands::kStrCannotUndo);
  const std::string cannotRedo = RZResources::Instance().LoadString(RZMealsCommands::kStrCannotRedo);
  // If the string were missing, the text comparisons below could match empty against empty and
  // prove nothing.
  ASSERT_FALSE(cannotUndo.empty());
  RZMealsDlg* window = OpenMenu();
  ASSERT_NE(window, nullptr);
  // Read before any edit in the window: the lines the fixture added beforehand do not count as
  // steps to undo.
  const Seen empty = InBar(kCmdEditUndo);
  EXPECT_FALSE(empty.enabled);
  EXPECT_EQ(empty.text, cannotUndo);
  EXPECT_EQ(InBar(kCmdEditRedo).text, cannotRedo);

  ClickRowNumber(window, 1);
  Choose(RZListTableBase::kCmdDeleteLine);
  ASSERT_EQ(Items(*menu_), std::vector<std::string>{"Salade"});
  const std::string label = window->GetUndoLabel();
  // Searching for an empty label would succeed in any text, so the find checks below depend on
  // this.
  ASSERT_FALSE(label.empty());
  const Seen undo = InBar(kCmdEditUndo);
  EXPECT_TRUE(undo.enabled);
  EXPECT_EQ(undo.text, RZReplaceFirst(RZResources::Instance().LoadString(RZMealsCommands::kStrUndoStep), "%s", label));
  EXPECT_NE(undo.text.find(label), std::string::npos);

  // There was one step, so undoing it leaves Undo with nothing to offer and moves the step, under
  // the same label, to Redo.
  Press('Z');
  EXPECT_EQ(Items(*menu_), (std::vector<std::string>{"Sel", "Salade"}));
  const Seen redo = InBar(kCmdEditRedo);
  EXPECT_TRUE(redo.enabled);
  EXPECT_NE(redo.text.find(label), std::string::npos);
  EXPECT_EQ(InBar(kCmdEditUndo).text, cannotUndo);
  Choose(kCmdEditRedo);
  EXPECT_EQ(Items(*menu_), std::vector<std::string>{"Salade"});
}

}  // namespace
