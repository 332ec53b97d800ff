// The menu table's line commands and nutrition links: what each does to the menu, which
// questions and dialogs it shows, and when it leaves an undo step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/model/RZIngredientList.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CDialog.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/dialogs/RZCreateNutritionLink.h"
#include "host/ui/dialogs/RZEmbedRecipeDlg.h"
#include "tests/menu/MenuTableSupport.h"

namespace {

using MenuTableCommandsTest = MenuTableTest;

// --- Lines ---

TEST_F(MenuTableCommandsTest, InsertingALineAddsAnEmptyOneBeforeTheCaretRowAndSelectsIt) {
  AddTextLines({"Pain", "Sel", "Vin"});
  AFXRobot robot;
  // The click sets the caret and opens the editor, so the command below arrives in the middle of
  // an edit and has to close it.
  robot.Click(table_, At(2, kText));
  ASSERT_TRUE(table_->IsEditorVisible());
  table_->OnCmdMsg(RZListTableBase::kCmdInsertLine, 0, nullptr);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "", "Sel", "Vin"}));
  EXPECT_FALSE(table_->IsEditorVisible());
  // The selection covers the four columns of the new row 2; row 3, where "Sel" has moved, stays
  // unselected.
  for (unsigned col = 1; col <= 4; ++col) EXPECT_TRUE(table_->CellIsSelected(AFXCell(2, col))) << col;
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(3, kText)));
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(RZMenuTable::kStrUndoInsertLine));
}

TEST_F(MenuTableCommandsTest, InsertingALineBelowTheItemsFillsTheGap) {
  AddTextLines({"Pain"});
  // One item and a caret on row 4: rows 2 to 4 first get empty items, then one more goes in before
  // the caret row, which makes five. A single undo takes back the filling and the insertion
  // together.
  table_->SetCaretCell(AFXCell(4, kText));
  table_->InsertLineAtCell();
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "", "", "", ""}));
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain"}));
}

// No caret was set, so each command must return before it changes the menu or opens an undo step.
TEST_F(MenuTableCommandsTest, LineCommandsWithoutACaretDoNothing) {
  AddTextLines({"Pain"});
  table_->InsertLineAtCell();
  table_->DeleteCaretLine();
  table_->RemoveNutritionFunction();
  table_->CreateNutritionLink();
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain"}));
  EXPECT_FALSE(host_->CanUndo());
}

TEST_F(MenuTableCommandsTest, DeletingSelectedLinesRemovesEachSelectedRowOnce) {
  AddTextLines({"Pain", "Sel", "Vin", "Fromage"});
  // Rows are numbered from 1 as they stood before the deletion: taking out "Pain" must not make
  // row 3 mean "Fromage". Row 50 holds no item and is passed over.
  SelectRows({1, 3, 50});
  table_->OnCmdMsg(RZListTableBase::kCmdDeleteLine, 0, nullptr);
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Sel", "Fromage"}));
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(RZMenuTable::kStrUndoDeleteLines));
}

TEST_F(MenuTableCommandsTest, DeletingManyLinesIsOneNoticeAndOneStep) {
  AddTextLines({"Pain", "Sel", "Vin", "Fromage", "Tarte", "Café"});
  AFXRobot robot;
  // The plain click selects row 2, Shift extends to row 4 and Ctrl adds row 6, which leaves "Pain"
  // and "Tarte" unselected.
  robot.Click(table_, At(2, kNumber));
  robot.Click(table_, At(4, kNumber), MK_SHIFT);
  robot.Click(table_, At(6, kNumber), MK_CONTROL);
  // Created after the lines are added and selected, so it counts the notices of the deletion
  // alone.
  NoticeCounter counter(menu_);
  // The choice is queued first because the popup opens and is answered within the right click.
  // That click lands on row 3, inside the selection, and must not reduce it to one row.
  robot.ChoosePopupItem(RZListTableBase::kCmdDeleteLine);
  robot.RightClick(table_, At(3, kText));
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Tarte"}));
  EXPECT_EQ(counter.notices, 1) << "the other tables refill once for the whole deletion";
  EXPECT_EQ(table_->GetCellData(AFXCell(2, kText)), "Tarte");
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Sel", "Vin", "Fromage", "Tarte", "Café"}));
  // This also relies on AddTextLines leaving no undo step of its own.
  EXPECT_FALSE(host_->CanUndo()) << "one deletion, one step";
}

TEST_F(MenuTableCommandsTest, DeletingLinesBringsTheScrollPositionBackIntoRange) {
  // The items go straight into the menu, so the table has to be refilled before its scroll range
  // reflects the 90 lines.
  for (int i = 0; i < 90; ++i) menu_->AddItem(-1)->SetText("ligne " + std::to_string(i + 1));
  table_->FillRows();
  table_->SetVScrollPos(table_->GetVScrollRange());
  ASSERT_GT(table_->GetVScrollPos(), 0);
  table_->UnselectAllCells();
  // Rows 20 to 90 are 71 lines, so 19 remain. The table shrinks to its minimum row count and the
  // position, set to the old end, has to be pulled back.
  table_->SelectCellRange(AFXCell(20, kNumber), AFXCell(90, kText));
  table_->DeleteSelectedLines();
  EXPECT_EQ(menu_->GetItemCount(), 19);
  EXPECT_EQ(table_->GetRowCount(), RZMenuTable::kMinRows);
  EXPECT_LE(table_->GetVScrollPos(), table_->GetVScrollRange());
  EXPECT_GE(table_->GetVScrollPos(), 0);
}

// An empty selection changes no line, yet each command still records its step. The label tells the
// two apart, as the second replaces the first at the top.
TEST_F(MenuTableCommandsTest, DeletingOrClearingWithNothingSelectedIsStillOneStep) {
  AddTextLines({"Pain"});
  table_->DeleteSelectedLines();
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(RZMenuTable::kStrUndoDeleteLines));
  table_->ClearSelectedLines();
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(RZMenuTable::kStrUndoClearLines));
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain"}));
}

// Clearing differs from deleting: the items keep their places and the count stays 3, but their
// property lists are emptied. Row 40 has no item and is skipped.
TEST_F(MenuTableCommandsTest, ClearingEmptiesTheSelectedItemsAndSkipsRowsWithout) {
  AddLines({{'I', "Sel"}, {'T', "Pain"}, {'R', "Tarte"}});
  menu_->GetItem(0)->SetAmount(2);
  SelectRows({1, 3, 40});
  table_->ClearSelectedLines();
  EXPECT_EQ(menu_->GetItemCount(), 3);
  EXPECT_TRUE(menu_->GetItem(0)->GetPropertyList()->IsEmpty());
  EXPECT_TRUE(menu_->GetItem(2)->GetPropertyList()->IsEmpty());
  EXPECT_EQ(menu_->GetItem(1)->GetText(), "Pain");
  EXPECT_EQ(table_->GetCellData(AFXCell(1, kKind)), "");
}

TEST_F(MenuTableCommandsTest, EmbeddingOnTheFirstEmptyRowPutsTheRecipeBeforeANewEmptyLine) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  AddTextLines({"Pain", "Sel", "Vin"});
  // With three items, row 4 is the first empty row. It gets an item of its own, the recipe goes in
  // before it, and the empty line ends up as the fifth.
  table_->SetCaretCell(AFXCell(4, kText));
  AFXRobot robot;
  // The script is set up before the command because the dialog is answered while OnCmdMsg runs.
  // Verify afterwards fails if the dialog never came.
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD)
      .Do([](CDialog& d) {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(RZEmbedRecipeDlg::kRecipeList));
        // A failed assertion returns from the lambda alone, not from the test, so the test body
        // goes on after it.
        ASSERT_NE(list, nullptr);
        list->SetCurSel(list->FindStringExact(-1, "Tarte Tatin"));
      })
      .Press(IDOK);
  table_->OnCmdMsg(RZListTableBase::kCmdEmbedRecipe, 0, nullptr);
  robot.Verify();
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Sel", "Vin", "Tarte Tatin", ""}));
  EXPECT_EQ(menu_->GetItem(3)->GetType(), 'R');
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(RZMenuTable::kStrUndoInsertLine));
}

TEST_F(MenuTableCommandsTest, EmbeddingARecipeTellsTheDocumentOnce) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  AddTextLines({"Pain", "Sel"});
  // On a line, then on the first empty row, which first gets an item of its own.
  for (const unsigned row : {2u, 3u}) {
    table_->SetCaretCell(AFXCell(row, kText));
    AFXRobot robot;
    robot.ExpectDialog(RZEmbedRecipeDlg::IDD)
        .Do([](CDialog& d) {
          auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(RZEmbedRecipeDlg::kRecipeList));
          ASSERT_NE(list, nullptr);
          list->SetCurSel(list->FindStringExact(-1, "Tarte Tatin"));
        })
        .Press(IDOK);
    // A new counter for each pass, so that each embedding is held to one notice by itself.
    NoticeCounter counter(menu_);
    table_->OnCmdMsg(RZListTableBase::kCmdEmbedRecipe, 0, nullptr);
    robot.Verify();
    EXPECT_EQ(counter.notices, 1) << "row " << row << ": the other tables refill once for the embedding";
  }
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Tarte Tatin", "Tarte Tatin", ""}));
}

TEST_F(MenuTableCommandsTest, ChangingATextLineIntoARecipeTellsTheDocumentOnce) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  AddLines({{'T', "Pain"}, {'T', "Dessert"}});
  table_->SetCaretCell(AFXCell(2, kText));
  AFXRobot robot;
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD)
      .Do([](CDialog& d) {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(RZEmbedRecipeDlg::kRecipeList));
        ASSERT_NE(list, nullptr);
        list->SetCurSel(list->FindStringExact(-1, "Tarte Tatin"));
      })
      .Press(IDOK);
  NoticeCounter counter(menu_);
  // Changing the kind to 'R' opens the recipe dialog from within the call. Choosing a recipe and
  // setting the kind could each send a notice; together they must send one.
  EXPECT_EQ(table_->ChangeRowProperty('R'), 1);
  robot.Verify();
  EXPECT_EQ(menu_->GetItem(1)->GetType(), 'R');
  EXPECT_EQ(menu_->GetItem(1)->GetText(), "Tarte Tatin");
  EXPECT_EQ(counter.notices, 1) << "the embedding and the kind it gives are one edit";
}

// --- Nutrition links ---

struct NutritionCase {
  // Becomes the suffix of the test's name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  bool remove;  // RemoveNutritionFunction, else ResetNutritionFunction
  char kind;
  // Zero means no link, a positive value names an ingredient, and kNutritionRemoved marks a link
  // taken away on purpose, which is a state apart from zero.
  int linkBefore;
  int linkAfter;
  bool recorded;
};

// Lets GoogleTest print the case by name in its messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const NutritionCase& c) { return out << c.name; }

class NutritionFunctionTest : public MenuTableTest, public ::testing::WithParamInterface<NutritionCase> {};

TEST_P(NutritionFunctionTest, ChangesTheCaretIngredientsLinkAndRecordsOnlyAChange) {
  const NutritionCase& c = GetParam();
  AddLines({{c.kind, "Sel"}});
  // Set directly on the item, which leaves no undo step; the cases that expect none depend on
  // that.
  menu_->GetItem(0)->SetIngredientLink(c.linkBefore);
  table_->SetCaretCell(AFXCell(1, kText));
  // Both branches return to the same checks: "remove_linked" goes from 4 to kNutritionRemoved and
  // records a step, while "reset_unlinked" stays at 0 and records none.
  c.remove ? table_->RemoveNutritionFunction() : table_->ResetNutritionFunction();
  EXPECT_EQ(menu_->GetItem(0)->GetIngredientLink(), c.linkAfter);
  EXPECT_EQ(host_->CanUndo(), c.recorded);
  if (c.recorded) {
    EXPECT_EQ(host_->GetUndoLabel(), c.remove ? "Supprimer la fonction Nutrition" : "Redéfinir la fonction Nutrition");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, NutritionFunctionTest,
    ::testing::Values(NutritionCase{"remove_unlinked", true, 'I', 0, kNutritionRemoved, true},
                      NutritionCase{"remove_linked", true, 'I', 4, kNutritionRemoved, true},
                      NutritionCase{"remove_already_removed", true, 'I', kNutritionRemoved, kNutritionRemoved, false},
                      NutritionCase{"remove_on_a_text_line", true, 'T', 0, 0, false},
                      NutritionCase{"reset_linked", false, 'I', 4, 0, true},
                      NutritionCase{"reset_removed", false, 'I', kNutritionRemoved, 0, true},
                      NutritionCase{"reset_unlinked", false, 'I', 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Sets up a nutrition list of three ingredients and a menu of two, one whose name is in the list
// and one whose name isn't, so that the tests can reach both ways into the link dialog.
class NutritionLinkTest : public MenuTableTest {
 protected:
  void SetUp() override {
    MenuTableTest::SetUp();
    AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().CreateDoc(kIngrList, "Ingrédients", "", 1);
    ingredients_ = dynamic_cast<RZIngredientList*>(document.Get());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
    // missing list.
    ASSERT_TRUE(ingredients_);
    // The order matters to the expected links: "Farine" comes first and gives link 1, "Sucre"
    // third and gives 3.
    for (const char* name : {"Farine", "Sel", "Sucre"}) ingredients_->AddItem(name);
    // "Sel" on row 1 matches a list entry; "Poivre" on row 2 matches none.
    AddLines({{'I', "Sel"}, {'I', "Poivre"}});
  }

  // Picks the ingredient in the dialog and presses OK.
  static void PickIngredient(AFXDialogScript script, const char* name) {
    // The lambda keeps the pointer, not a copy of the text, so the name must outlive the script;
    // the callers pass literals.
    script
        .Do([name](CDialog& d) {
          auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(RZCreateNutritionLink::kIngredientList));
          ASSERT_NE(list, nullptr);
          list->SetCurSel(list->FindStringExact(-1, name));
        })
        .Press(IDOK);
  }

  AFXPtrLock<RZIngredientList> ingredients_;
};

TEST_F(NutritionLinkTest, ALinkedIngredientAsksBeforeItsLinkIsReplaced) {
  menu_->GetItem(0)->SetIngredientLink(1);
  table_->SetCaretCell(AFXCell(1, kText));
  AFXRobot robot;
  // No dialog is expected in this round: cancelling the question has to end the command there,
  // with the old link kept and nothing to undo.
  robot.ExpectMessageBox(RZMenuTable::kStrReplaceNutritionLink, IDCANCEL);
  table_->CreateNutritionLink();
  robot.Verify();
  ASSERT_EQ(robot.GetMessageBoxes().size(), 1u);
  EXPECT_EQ(robot.GetMessageBoxes()[0].icon, MB_ICONQUESTION);
  EXPECT_EQ(robot.GetMessageBoxes()[0].buttons, (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_EQ(menu_->GetItem(0)->GetIngredientLink(), 1);
  EXPECT_FALSE(host_->CanUndo());

  // The same command again, now confirmed. The message box must be expected before the dialog, in
  // the order in which they appear.
  robot.ExpectMessageBox(RZMenuTable::kStrReplaceNutritionLink, IDOK);
  PickIngredient(robot.ExpectDialog(RZCreateNutritionLink::IDD), "Sucre");
  table_->CreateNutritionLink();
  robot.Verify();
  EXPECT_EQ(menu_->GetItem(0)->GetIngredientLink(), 3);
  EXPECT_EQ(host_->GetUndoLabel(), "Créer un lien nutritionnel");
}

TEST_F(NutritionLinkTest, ARecognisedIngredientIsWarnedAbout) {
  table_->SetCaretCell(AFXCell(1, kText));
  AFXRobot robot;
  // The item has no link yet, but its name is in the list, so a warning comes in place of the
  // replace question. OK leads on to the dialog, where another ingredient may still be picked.
  robot.ExpectMessageBox(RZMenuTable::kStrLinkRecognizedIngredient, IDOK);
  PickIngredient(robot.ExpectDialog(RZCreateNutritionLink::IDD), "Farine");
  table_->CreateNutritionLink();
  robot.Verify();
  ASSERT_EQ(robot.GetMessageBoxes().size(), 1u);
  EXPECT_EQ(robot.GetMessageBoxes()[0].icon, MB_ICONWARNING);
  EXPECT_EQ(menu_->GetItem(0)->GetIngredientLink(), 1);
}

TEST_F(NutritionLinkTest, AnUnknownIngredientGoesStraightToTheDialog) {
  table_->SetCaretCell(AFXCell(2, kText));
  AFXRobot robot;
  // This button closes the dialog with a result of its own: the item is marked kNutritionRemoved,
  // which is a change and so leaves an undo step, unlike a cancel.
  robot.ExpectDialog(RZCreateNutritionLink::IDD).Press(RZCreateNutritionLink::kNoLink);
  table_->CreateNutritionLink();
  robot.Verify();
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
  EXPECT_EQ(menu_->GetItem(1)->GetIngredientLink(), kNutritionRemoved);
  EXPECT_TRUE(host_->CanUndo());
}

TEST_F(NutritionLinkTest, ACancelledDialogRecordsNothing) {
  table_->SetCaretCell(AFXCell(2, kText));
  AFXRobot robot;
  robot.ExpectDialog(RZCreateNutritionLink::IDD).Press(IDCANCEL);
  table_->CreateNutritionLink();
  robot.Verify();
  // The link is still 0, not kNutritionRemoved: cancelling must not be taken for the choice of no
  // link.
  EXPECT_EQ(menu_->GetItem(1)->GetIngredientLink(), 0);
  EXPECT_FALSE(host_->CanUndo());
}

}  // namespace
