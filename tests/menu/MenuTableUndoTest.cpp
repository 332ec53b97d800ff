// The menu table's undo steps: each change a command makes is one step with its label, and
// undoing and redoing it put the whole menu back exactly, byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "clipboard/RZRecordReader.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/CDialog.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/dialogs/RZEmbedRecipeDlg.h"
#include "host/ui/resources/RZHostResources.h"
#include "menu/RZMenuTableUndo.h"
#include "menu/RZSharedMemFile.h"
#include "resources/MenuTableResources.h"
#include "tests/menu/MenuTableSupport.h"

namespace {

// Byte-encoded snapshots of the stored menu, taken around a command run on the table, are compared
// as the host window's undo history steps back and forth. Each case pairs a command with the id of
// its step's label; the parameterized fixture builds the same three-line menu for it, and one test
// body runs it through undo, redo and undo. The tests after that use the plain fixture for what
// this round trip leaves out: selection and notices, memory blocks, a table that shows another
// menu or is destroyed, typing, the recipe dialog and cancelled commands.
struct UndoCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores, as googletest requires.
  const char* name;
  unsigned labelId;
  // Runs the command on a table whose menu holds "Pain" (text), "Sel" (ingredient, linked
  // to ingredient 3) and "Vin" (text), with rows 1 and 2 selected and the caret on row 2.
  std::function<void(RZMenuTable& table)> command;
};

// Lets googletest print a case by its name in failure messages instead of dumping the bytes of the
// struct.
std::ostream& operator<<(std::ostream& out, const UndoCase& c) { return out << c.name; }

class MenuTableUndoCaseTest : public MenuTableTest, public ::testing::WithParamInterface<UndoCase> {
 protected:
  // The base fixture must run first, since it makes the table and menu used here. These edits go
  // straight to the menu, so they leave no undo step.
  void SetUp() override {
    MenuTableTest::SetUp();
    AddLines({{'T', "Pain"}, {'I', "Sel"}, {'T', "Vin"}});
    // Items count from 0 and rows from 1, so item 1 is "Sel" on row 2. Its link and amount give
    // the byte comparison more to check than kinds and texts, and the link gives the nutrition
    // commands something to change.
    menu_->GetItem(1)->SetIngredientLink(3);
    menu_->GetItem(1)->SetAmount(2.5f);
    SelectRows({1, 2});
    table_->SetCaretCell(AFXCell(2, kText));
    // The paste_recipes case refers to this recipe by name, so it has to exist before the command
    // runs.
    tarte_ = MakeRecipe("Tarte Tatin");
  }

  AFXPtrLock<RZRecipe> tarte_;
};

TEST_P(MenuTableUndoCaseTest, UndoAndRedoPutTheWholeMenuBackByteForByte) {
  const UndoCase& c = GetParam();
  const std::vector<std::uint8_t> before = MenuBytes();
  GetParam().command(*table_);
  const std::vector<std::uint8_t> after = MenuBytes();
  // Stops here if the bytes are equal, because the comparisons after undo and redo would then hold
  // without proving anything.
  ASSERT_NE(after, before) << "the command changed the menu";
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(c.labelId));
  // Two empty strings would also pass the comparison above, so the label must have text as well.
  EXPECT_FALSE(RZResources::Instance().LoadString(c.labelId).empty());

  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuBytes(), before);
  ASSERT_TRUE(host_->PerformRedo());
  EXPECT_EQ(MenuBytes(), after);
  // The second undo starts from the state that redo built, which shows that redo put the step back
  // in a form that can be undone again.
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuBytes(), before) << "undo then redo then undo gives the same bytes as before";
  EXPECT_FALSE(host_->CanUndo()) << "one command, one step";
}

// Builds the item in a scratch menu, so that the menu under test stays untouched, and stores the
// item's property list as a single kMenuItem record for the reader.
RZRecordReader OneItemRecord() {
  RZRecordWriter writer;
  AFXPtrLock<RZMenu> scratch(new RZMenu());
  AFXPtrLock<RZMenuItem> item = scratch->AddItem(-1);
  item->SetType('T');
  item->SetText("Fromage");
  EXPECT_TRUE(writer.Add(kMenuItem, 1, *item->GetPropertyList()).ok());
  return RZRecordReader(writer.GetBytes());
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MenuTableUndoCaseTest,
    ::testing::Values(
        UndoCase{"insert_line", 50005, [](RZMenuTable& t) { t.InsertLineAtCell(); }},
        UndoCase{"delete_selected_lines", 50004, [](RZMenuTable& t) { t.DeleteSelectedLines(); }},
        UndoCase{"clear_selected_lines", 50027, [](RZMenuTable& t) { t.ClearSelectedLines(); }},
        UndoCase{"change_property", kStrUndoChangeProperty, [](RZMenuTable& t) {
                   // Moves the caret off "Sel" to the text line "Vin", whose kind then changes.
                   // The call gives 1 here and 0 when the line keeps its kind.
                   t.SetCaretCell(AFXCell(3, RZMenuTable::kTextCol));
                   EXPECT_EQ(t.ChangeRowProperty('S'), 1);
                 }},
        UndoCase{"remove_nutrition_function", kStrUndoRemoveNutrition,
                 [](RZMenuTable& t) { t.RemoveNutritionFunction(); }},
        UndoCase{"reset_nutrition_function", kStrUndoResetNutrition,
                 [](RZMenuTable& t) { t.ResetNutritionFunction(); }},
        UndoCase{"paste_recipes", kStrUndoInsertRecipes,
                 [](RZMenuTable& t) {
                   RZClipboardRefList list(RZClipboardFormats::kRecipeListName);
                   list.AddItem(RZPersistentReference(kRecipe, "Tarte Tatin"));
                   AFXDataSource source;
                   // A failed ASSERT leaves only this lambda, not the test; the body's check that
                   // the menu changed then ends it.
                   ASSERT_TRUE(source.CacheGlobalData(RZClipboardFormats::RecipeList(), list.SetToHGLOBAL()));
                   AFXDataObject data;
                   data.Attach(&source);
                   EXPECT_EQ(t.PasteRecipes(3, &data), 1);
                 }},
        UndoCase{"insert_records", kStrUndoInsertMenuItems,
                 [](RZMenuTable& t) {
                   RZRecordReader records = OneItemRecord();
                   EXPECT_EQ(t.InsertClipboardRefs(records, 3, RZMenuTable::kTextCol, true, false), 1);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

using MenuTableUndoTest = MenuTableTest;

TEST_F(MenuTableUndoTest, UndoUnselectsEveryCellAndTellsTheDocument) {
  AddTextLines({"Pain", "Vin"});
  SelectRows({2});
  table_->DeleteSelectedLines();
  // Selects a row again after the deletion, so that undo has a selection to clear.
  SelectRows({1});
  // Created after the deletion, so it counts only the notice sent by the undo.
  NoticeCounter counter(menu_);
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_FALSE(table_->AnyCellSelected());
  EXPECT_EQ(counter.notices, 1);
  EXPECT_EQ(table_->GetCellData(AFXCell(2, kText)), "Vin") << "the rows show the restored menu";
}

TEST_F(MenuTableUndoTest, InsertingALineThenUndoingGivesBackTheFormerItemsAndRows) {
  AddTextLines({"Pain", "Sel", "Vin"});
  // The new line goes in at the caret's row: "Sel" moves from row 2 to row 3 and the blank line
  // takes its place.
  table_->SetCaretCell(AFXCell(2, kText));
  table_->InsertLineAtCell();
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "", "Sel", "Vin"}));
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Sel", "Vin"}));
  EXPECT_EQ(table_->GetCellData(AFXCell(2, kText)), "Sel");
  // Three items do not fill the table: it keeps kMinRows rows, and those past the items are empty.
  EXPECT_EQ(table_->GetRowCount(), RZMenuTable::kMinRows);
  ASSERT_TRUE(host_->PerformRedo());
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "", "Sel", "Vin"}));
}

TEST_F(MenuTableUndoTest, AnEmptyCommandRestoresNothingAndStillRefreshes) {
  AddTextLines({"Pain", "Vin"});
  const std::vector<std::uint8_t> before = MenuBytes();
  // Built with two empty blocks and called directly, without passing through the host's history.
  RZMenuTableUndo command(*table_, AFXGlobalBlock(), AFXGlobalBlock(), kStrUndoInsertMenuItems);
  EXPECT_EQ(command.GetLabel(), "Insérer éléments du menu");
  for (bool undo : {true, false}) {
    // Each round clears the selection, so it is set again for the next; the fresh counter likewise
    // keeps the expected count at 1.
    SelectRows({1});
    NoticeCounter counter(menu_);
    undo ? command.Undo() : command.Redo();
    EXPECT_EQ(MenuBytes(), before);
    EXPECT_FALSE(table_->AnyCellSelected());
    EXPECT_EQ(counter.notices, 1);
  }
}

TEST_F(MenuTableUndoTest, ACommandFreesBothOfItsBlocks) {
  AddTextLines({"Pain"});
  // Taken once the fixture and menu are ready, so that blocks already alive do not count against
  // the command.
  const std::size_t live = AFXGlobalMemory::GetLiveBlockCount();
  {
    RZSharedMemFile before;
    RZSharedMemFile after;
    ASSERT_TRUE(table_->WriteMenuSnapshot(before).ok());
    ASSERT_TRUE(table_->WriteMenuSnapshot(after).ok());
    // Detach hands each block over to the command. Declared last, the command is destroyed first,
    // and the count drops from live + 2 to live.
    RZMenuTableUndo command(*table_, before.Detach(), after.Detach(), kStrUndoInsertRecipes);
    EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), live + 2);
  }
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), live);
}

TEST_F(MenuTableUndoTest, ACommandNeverWritesIntoAnotherMenu) {
  AddTextLines({"Pain", "Vin"});
  SelectRows({1});
  table_->DeleteSelectedLines();
  const AFXPtrLock<RZMenu> other = MakeMenu("Autre menu", 2);
  other->AddItem(-1)->SetText("Soupe");
  // From here the table shows the other menu, while menu_ still refers to the one the deletion
  // changed.
  table_->SetDocument(other);
  const std::vector<std::uint8_t> otherBefore =
      RTCEncodeList(other->GetPropertyList() ? *other->GetPropertyList() : RTCPropertyList());
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(RTCEncodeList(*other->GetPropertyList()), otherBefore);
  // The step is used up but writes to neither menu, so "Pain" stays deleted from the first one.
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Vin"}));
}

TEST_F(MenuTableUndoTest, TypingIsNeverUndoneIntoAnotherMenu) {
  AddTextLines({"Pain", "Vin"});
  AFXRobot robot;
  robot.Click(table_, At(1, kText));
  robot.Type("x");
  // Clicking another cell ends the typing in row 1, which leaves its steps in the history.
  robot.Click(table_, At(2, kText));
  ASSERT_TRUE(host_->CanUndo());
  const AFXPtrLock<RZMenu> other = MakeMenu("Autre menu", 2);
  // "Soupe" stands on row 1, the row typed into, where a step replayed by position alone would
  // overwrite it.
  other->AddItem(-1)->SetText("Soupe");
  table_->SetDocument(other);
  while (host_->CanUndo()) host_->PerformUndo();
  EXPECT_EQ(other->GetItem(0)->GetText(), "Soupe");
  EXPECT_EQ(other->GetItemCount(), 1);
}

TEST_F(MenuTableUndoTest, ACommandWhoseTableWentDoesNothing) {
  AddTextLines({"Pain", "Vin"});
  SelectRows({1});
  table_->DeleteSelectedLines();
  table_->DestroyWindow();
  // The table is gone, so the pointer is cleared, but its step remains in the host's history and
  // PerformUndo still succeeds.
  table_ = nullptr;
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Vin"}));
}

TEST_F(MenuTableUndoTest, TypingRecordsNoMenuSnapshot) {
  AddTextLines({"Pain", "Vin"});
  AFXRobot robot;
  // Row 5 lies past the two lines, so typing there makes three items: blank ones for rows 3 and 4,
  // then "Sel".
  robot.Click(table_, At(5, kText));
  robot.Type("Sel");
  robot.Click(table_, At(1, kText));
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Vin", "", "", "Sel"}));
  // Only the editor's moves are in the history.
  EXPECT_TRUE(host_->CanUndo());
  while (host_->CanUndo()) {
    // The label is read before the undo, which would bring the next step to the top.
    EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(kStrUndoCellTyping));
    host_->PerformUndo();
  }
}

TEST_F(MenuTableUndoTest, ChangingATextLineIntoARecipeRecordsTheEmbeddingThenTheChange) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  AddTextLines({"Pain", "Dessert"});
  const std::vector<std::uint8_t> before = MenuBytes();
  table_->SetCaretCell(AFXCell(2, kText));
  AFXRobot robot;
  // Set up before the command, because ChangeRowProperty opens the dialog and returns only once it
  // is closed.
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD)
      .Do([](CDialog& d) {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(RZEmbedRecipeDlg::kRecipeList));
        ASSERT_NE(list, nullptr);
        list->SetCurSel(list->FindStringExact(-1, "Tarte Tatin"));
      })
      .Press(IDOK);
  EXPECT_EQ(table_->ChangeRowProperty('R'), 1);
  robot.Verify();
  EXPECT_EQ(menu_->GetItem(1)->GetType(), 'R');
  EXPECT_EQ(menu_->GetItem(1)->GetText(), "Tarte Tatin");

  EXPECT_EQ(host_->GetUndoLabel(), "Modifier propriété");
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuBytes(), before) << "the first undo brings the text line back";
  // The change lay on top of the embedding, and undoing it already went back to the menu before
  // both. The embedding's own step remains and restores the same bytes.
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(50005));
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuBytes(), before) << "the second changes nothing more";
  EXPECT_FALSE(host_->CanUndo());
}

TEST_F(MenuTableUndoTest, UndoingAnEmbeddingOnAnEmptyRowGivesTheMenuBackAsItWas) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  AddTextLines({"Pain", "Sel", "Vin"});
  const std::vector<std::uint8_t> before = MenuBytes();
  // Row 6 lies two rows past the first empty one: the rows up to it get items first.
  table_->SetCaretCell(AFXCell(6, kText));
  AFXRobot robot;
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD)
      .Do([](CDialog& d) {
        auto* list = dynamic_cast<CListBox*>(d.GetDlgItem(RZEmbedRecipeDlg::kRecipeList));
        ASSERT_NE(list, nullptr);
        list->SetCurSel(list->FindStringExact(-1, "Tarte Tatin"));
      })
      .Press(IDOK);
  EXPECT_EQ(table_->EmbedRecipe(), 1);
  robot.Verify();
  // Rows 4 to 6 get blank items, then the recipe goes in at row 6 and pushes the last blank to row
  // 7: 3 + 3 + 1 = 7 items.
  EXPECT_EQ(MenuTexts(), (std::vector<std::string>{"Pain", "Sel", "Vin", "", "", "Tarte Tatin", ""}));
  EXPECT_EQ(host_->GetUndoLabel(), RZResources::Instance().LoadString(50005));
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuBytes(), before) << "the items made for the row go with the recipe";
  EXPECT_EQ(table_->GetCellData(AFXCell(4, kText)), "");
  // A blank item would also give "" in the check above; only the missing object shows that the
  // item itself is gone.
  EXPECT_FALSE(table_->GetRow(4).object) << "row 4 is the empty row past the lines again";
  EXPECT_FALSE(host_->CanUndo());
}

TEST_F(MenuTableUndoTest, PastingThenDeletingUndoesInTwoSteps) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  const AFXPtrLock<RZRecipe> gratin = MakeRecipe("Gratin");
  AddTextLines({"Pain", "Vin"});
  const std::vector<std::string> start = MenuTexts();
  auto source = RecipeSource({RZPersistentReference(kRecipe, "Tarte Tatin"), RZPersistentReference(kRecipe, "Gratin")});
  AFXDataObject data;
  data.Attach(source.get());
  // Pasting at row 2 puts the recipes before "Vin" in the order of the list, so they take rows 2
  // and 3, which are deleted next.
  table_->PasteRecipes(2, &data);
  const std::vector<std::string> pasted = MenuTexts();
  EXPECT_EQ(pasted, (std::vector<std::string>{"Pain", "Tarte Tatin", "Gratin", "Vin"}));
  SelectRows({2, 3});
  table_->DeleteSelectedLines();
  // The texts match the start again, yet the history holds two steps, undone newest first.
  EXPECT_EQ(MenuTexts(), start);
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), pasted) << "the first undo brings the deleted lines back";
  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(MenuTexts(), start) << "the second removes the pasted recipes";
}

TEST_F(MenuTableUndoTest, ACancelledCommandRecordsNothing) {
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte Tatin");
  AddLines({{'T', "Pain"}, {'I', "Sel"}});
  // With the link already at kNutritionRemoved, RemoveNutritionFunction has nothing to change on
  // this line.
  menu_->GetItem(1)->SetIngredientLink(kNutritionRemoved);
  table_->SetCaretCell(AFXCell(1, kText));
  AFXRobot robot;
  robot.ExpectDialog(RZEmbedRecipeDlg::IDD).Press(IDCANCEL);
  EXPECT_EQ(table_->EmbedRecipe(), 0);
  table_->SetCaretCell(AFXCell(2, kText));
  table_->RemoveNutritionFunction();  // already removed
  EXPECT_EQ(table_->ChangeRowProperty('I'), 0) << "an ingredient stays one";
  robot.Verify();
  // None of the three calls changed the menu, so none left a step, and the lines were added
  // without the history.
  EXPECT_FALSE(host_->CanUndo());
}

}  // namespace
