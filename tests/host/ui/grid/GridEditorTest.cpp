// The editor cell and its floating editor: moving, loading, committing, keys, focus, and
// the fast-fill list.
#include <gtest/gtest.h>

#include <vector>

#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/AFXEditTableControl.h"
#include "host/ui/grid/AFXFastFillList.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {

using Table = EditDataTable<AFXEditTableControl>;

// 30 rows of 20 pixels (10 of them showing), 3 columns of 60 pixels; columns 2 and 3 are
// editable.
class GridEditorTest : public GridTest {
 protected:
  // The tests share one table and its single floating editor, which the table carries from cell to
  // cell. Opening a cell loads its text into the editor, and leaving it commits the text only if
  // it was modified. A commit lands in data and is also appended to writes_, so an empty writes_
  // proves that nothing was committed.
  void SetUp() override {
    GridTest::SetUp();
    table_ = host_->Add<Table>(CRect(0, 0, 180, 200));
    table_->writes = &writes_;
    table_->SetTableSize(30, 3);
    table_->SetDefaultRowHeight(20);
    for (unsigned c = 1; c <= 3; ++c) table_->SetColWidth(c, 60);
    table_->editableCols = {2, 3};
    table_->data[AFXCell(2, 2)] = "Poire";
    table_->data[AFXCell(3, 2)] = "Pomme";
  }

  // The middle of a cell, with rows and columns counted from 1: (2, 2) gives (90, 30), inside
  // 60..120 by 20..40. It holds only while the table is unscrolled and keeps the fixture's sizes.
  static CPoint At(unsigned row, unsigned col) {
    return CPoint(static_cast<int>(col) * 60 - 30, static_cast<int>(row) * 20 - 10);
  }
  AFXCellEditor* Editor() const { return table_->GetCellEditor(); }
  // The editor's rectangle in the table's client coordinates.
  CRect EditorRect() const {
    CRect r = Editor()->GetWindowRect();
    table_->ScreenToClient(&r);
    return r;
  }

  Table* table_ = nullptr;
  std::vector<CellWrite> writes_;
};

TEST_F(GridEditorTest, ClickingAnEditableCellOpensTheEditorOverItLessTheMargins) {
  AFXRobot robot;
  robot.Click(table_, At(2, 2));
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, 2));
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(2, 2));
  ASSERT_TRUE(table_->IsEditorVisible());
  EXPECT_EQ(Editor()->GetText(), "Poire");
  // Loading a text must not count as a change, or merely visiting a cell would write it back.
  EXPECT_FALSE(Editor()->GetModify());
  EXPECT_EQ(CWnd::GetFocus(), Editor());
  const CRect& m = table_->GetCellMargins();
  // Cell (2, 2) spans 60..120 by 20..40; the editor is drawn in by the margin on each side.
  EXPECT_EQ(EditorRect(), CRect(60 + m.left, 20 + m.top, 120 - m.right, 40 - m.bottom));
  EXPECT_FALSE(table_->AnyCellSelected());
  // A cell that is not editable closes it.
  robot.Click(table_, At(4, 1));
  EXPECT_EQ(table_->GetEditorCell(), AFXCell());
  EXPECT_FALSE(table_->IsEditorVisible());
  // The focus goes back to the table, so keys do not end up in a hidden editor.
  EXPECT_EQ(CWnd::GetFocus(), table_);
  EXPECT_TRUE(writes_.empty());
}

TEST_F(GridEditorTest, MovingTheEditorCommitsTheTypedTextOnce) {
  AFXRobot robot;
  robot.Click(table_, At(2, 2));
  robot.Type(" mûre");
  EXPECT_TRUE(Editor()->GetModify());
  robot.Click(table_, At(3, 2));
  EXPECT_EQ(writes_, (std::vector<CellWrite>{{{2, 2}, "Poire mûre"}}));
  EXPECT_EQ(table_->data[AFXCell(2, 2)], "Poire mûre");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(3, 2));
  EXPECT_EQ(Editor()->GetText(), "Pomme");
  // The flag belongs to the newly loaded text; left set, it would make the next move write "Pomme"
  // back.
  EXPECT_FALSE(Editor()->GetModify());
  // Leaving a cell without typing writes nothing.
  robot.Click(table_, At(5, 3));
  EXPECT_EQ(writes_.size(), 1u);
  // An explicit commit obeys the same rule: unmodified text is not written.
  table_->UpdateEditorCell();
  EXPECT_EQ(writes_.size(), 1u);
}

TEST_F(GridEditorTest, KeysMoveTheEditorBetweenCells) {
  struct Case {
    AFXCell from;
    unsigned key;
    unsigned flags;
    AFXCell to;
  };
  // Tab walks the editable columns only, so from (2, 3) it skips column 1 and lands on (3, 2), and
  // with Shift from (2, 2) it goes back to (1, 3). Return and the arrows keep the column. At the
  // first or last row a key with nowhere to go leaves the editor where it is.
  const Case cases[] = {
      {{2, 2}, VK_TAB, 0, {2, 3}},        {{2, 3}, VK_TAB, 0, {3, 2}},    {{3, 2}, VK_TAB, MK_SHIFT, {2, 3}},
      {{2, 2}, VK_TAB, MK_SHIFT, {1, 3}}, {{2, 2}, VK_RETURN, 0, {3, 2}}, {{2, 2}, VK_DOWN, 0, {3, 2}},
      {{2, 2}, VK_UP, 0, {1, 2}},         {{1, 2}, VK_UP, 0, {1, 2}},     {{30, 3}, VK_TAB, 0, {30, 3}},
      {{30, 2}, VK_RETURN, 0, {30, 2}},
  };
  AFXRobot robot;
  for (const Case& c : cases) {
    table_->MoveEditor(c.from);
    robot.Key(c.key, c.flags);
    EXPECT_EQ(table_->GetEditorCell(), c.to) << c.from.row << "," << c.from.col << " key " << c.key;
  }
  // Moving by key selects the whole text, so that typing replaces it.
  table_->MoveEditor(AFXCell(1, 2));
  robot.Key(VK_DOWN);
  robot.Type("Coing");
  // An unset cell closes the editor, and closing commits like any other move.
  table_->MoveEditor(AFXCell());
  EXPECT_EQ(table_->data[AFXCell(2, 2)], "Coing");
}

TEST_F(GridEditorTest, DoubleClickingACellEditsItWithItsWholeTextSelected) {
  AFXRobot robot;
  robot.DoubleClick(table_, At(3, 2));
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(3, 2));
  EXPECT_EQ(Editor()->GetSelText(), "Pomme");
  robot.Type("Figue");
  // Return commits "Figue" and opens the cell below.
  robot.Key(VK_RETURN);
  EXPECT_EQ(table_->data[AFXCell(3, 2)], "Figue");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(4, 2));
}

TEST_F(GridEditorTest, EscapeTakesBackWhatWasTyped) {
  table_->MoveEditor(AFXCell(2, 2));
  AFXRobot robot;
  robot.Type("x");
  // Escape reloads the cell's text and clears the modified flag, which is why closing the editor
  // afterwards writes nothing.
  robot.Key(VK_ESCAPE);
  EXPECT_EQ(Editor()->GetText(), "Poire");
  EXPECT_FALSE(Editor()->GetModify());
  table_->MoveEditor(AFXCell());
  EXPECT_TRUE(writes_.empty());
}

TEST_F(GridEditorTest, TypingWithNoEditorOpenEditsTheCaretCell) {
  table_->SetCaretCell(AFXCell(3, 2));
  // Typed keys go to the window with the focus, so the table needs it before the first letter.
  table_->SetFocus();
  AFXRobot robot;
  robot.Type("Kiwi");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(3, 2));
  // The letter that opened the editor is kept, and the typing replaces the cell's old "Pomme".
  EXPECT_EQ(Editor()->GetText(), "Kiwi");
  // Not on a cell that cannot be edited.
  table_->MoveEditor(AFXCell());
  table_->SetCaretCell(AFXCell(3, 1));
  robot.Type("z");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell());
}

TEST_F(GridEditorTest, TheColumnsTextLimitHoldsInTheEditor) {
  table_->SetColTextLimit(3, 4);
  EXPECT_EQ(table_->GetColTextLimit(3), 4);
  table_->MoveEditor(AFXCell(1, 3));
  AFXRobot robot;
  // The limit counts characters, not bytes: "Goût" is four characters, though its û takes two
  // bytes in UTF-8.
  robot.Type("Goûters");
  EXPECT_EQ(Editor()->GetText(), "Goût");
  // The limit belongs to column 3, so the same editor takes the whole word once it is in column 2.
  table_->MoveEditor(AFXCell(1, 2));
  robot.Type("Goûters");
  EXPECT_EQ(Editor()->GetText(), "Goûters");
}

TEST_F(GridEditorTest, TheEditorFollowsItsCellWhenTheRowsScrollOrMove) {
  table_->MoveEditor(AFXCell(5, 2));
  const int top = EditorRect().top;
  table_->SetVScrollPos(30);
  EXPECT_EQ(EditorRect().top, top - 30);
  // Two rows go in at row 1, so row 5 becomes row 7 and the editor drops by 2 x 20 = 40 pixels.
  table_->InsertRows(2, 1);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(7, 2));
  EXPECT_EQ(EditorRect().top, top - 30 + 40);
  // Moving to a cell out of view scrolls it in.
  table_->MoveEditor(AFXCell(25, 2));
  // Row 25 ends at 500 and the window shows 200 pixels, so 300 is the smallest scroll that shows
  // it whole.
  EXPECT_EQ(table_->GetVScrollPos(), 25 * 20 - 200);
}

TEST_F(GridEditorTest, RemovingTheEditedRowClosesTheEditorWithoutWriting) {
  table_->MoveEditor(AFXCell(3, 2));
  AFXRobot robot;
  robot.Type("perdu");
  // Removes two rows from row 2 on, the edited row 3 among them. The typed text is dropped, since
  // committing it would put it into the row that takes over the number.
  table_->RemoveRows(2, 2);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell());
  EXPECT_FALSE(table_->IsEditorVisible());
  EXPECT_EQ(Editor()->GetText(), "");
  EXPECT_TRUE(writes_.empty());
}

TEST_F(GridEditorTest, RowsGrowWhileTheTextIsTyped) {
  // With a default height of 0 the rows are measured from their text; at the fixture's fixed 20
  // pixels they could not grow.
  table_->SetDefaultRowHeight(0);
  table_->AdjustVScrollRange();
  const int oneLine = table_->GetRowHeight(4);
  table_->MoveEditor(AFXCell(4, 2));
  AFXRobot robot;
  robot.Type("une ligne bien trop longue pour la colonne");
  // Nothing has been committed yet, so the height follows the text in the open editor.
  EXPECT_GT(table_->GetRowHeight(4), oneLine);
  EXPECT_EQ(EditorRect().Height(),
            table_->GetRowHeight(4) - table_->GetCellMargins().top - table_->GetCellMargins().bottom);
}

TEST_F(GridEditorTest, FocusGoingToAnotherControlCommitsButADialogDoesNot) {
  RZRichEdit* field = host_->Add<RZRichEdit>(CRect(300, 0, 400, 20), 200);
  table_->MoveEditor(AFXCell(2, 2));
  AFXRobot robot;
  robot.Type("!");
  // A message box takes the focus for a while: nothing is committed.
  robot.ExpectMessageBoxText("Attention", IDOK);
  table_->MessageBox("Attention");
  EXPECT_TRUE(writes_.empty());
  robot.Click(field);
  EXPECT_EQ(writes_, (std::vector<CellWrite>{{{2, 2}, "Poire!"}}));
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, 2));  // still open, its text committed
}

TEST_F(GridEditorTest, EditCommandsActOnTheEditorsText) {
  TestClipboardSlot slot;
  // The whole text is selected, so Copy takes all of "Poire" and Paste replaces it.
  table_->MoveEditor(AFXCell(2, 2), true);
  EXPECT_TRUE(table_->CanCopy());
  table_->Copy();
  EXPECT_EQ(slot.text_, "Poire");
  slot.text_ = "Nèfle";
  EXPECT_TRUE(table_->CanPaste());
  table_->Paste();
  EXPECT_EQ(Editor()->GetText(), "Nèfle");
  table_->MoveEditor(AFXCell());
  EXPECT_EQ(table_->data[AFXCell(2, 2)], "Nèfle");
}

// An editable table whose fast-fill list offers fruit names.
class FastFillTest : public GridEditorTest {
 protected:
  void SetUp() override {
    GridEditorTest::SetUp();
    // The table takes ownership of the list; the fixture keeps only a plain pointer to it.
    list_ = table_->CreateChild(std::make_unique<AFXFastFillList>(),
                                AFXCreateParams{"", "", 0, CRect(0, 0, 128, 128), 300});
    for (const char* name : {"Sel", "Sucre", "Safran"}) list_->AddString(name);
    // The editor has to move first: a move detaches the list, so attaching it earlier would lose
    // it.
    table_->MoveEditor(AFXCell(1, 2));
    Editor()->SetFastFillList(list_);
  }
  int SelStart() const {
    int start = 0;
    int end = 0;
    Editor()->GetSel(start, end);
    return start;
  }

  AFXFastFillList* list_ = nullptr;
};

TEST_F(FastFillTest, TypingCompletesFromTheListAndShowsIt) {
  AFXRobot robot;
  // Matching ignores case and the typed letters keep theirs, so "su" becomes "sucre" and not
  // "Sucre".
  robot.Type("su");
  EXPECT_EQ(Editor()->GetText(), "sucre");
  EXPECT_EQ(SelStart(), 2);  // the completion is selected
  EXPECT_TRUE(list_->IsWindowVisible());
  EXPECT_EQ(list_->GetCurSel(), 1);
  CRect listRect = list_->GetWindowRect();
  EXPECT_EQ(listRect.top, Editor()->GetWindowRect().bottom);
  // The completed "cre" is selected, so this letter replaces it and gives "sux". No entry starts
  // that way, and the list is hidden.
  robot.Type("x");
  EXPECT_EQ(Editor()->GetText(), "sux");
  EXPECT_FALSE(list_->IsWindowVisible());
}

TEST_F(FastFillTest, ArrowsWalkTheListAndEscapePutsItAway) {
  AFXRobot robot;
  robot.Type("s");
  EXPECT_EQ(Editor()->GetText(), "sel");
  // "s" stopped at "Sel", the first entry that fits. Two steps down pass "Sucre" and reach
  // "Safran", and a walked entry replaces the whole text in its own spelling.
  robot.Key(VK_DOWN);
  robot.Key(VK_DOWN);
  EXPECT_EQ(Editor()->GetText(), "Safran");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, 2));  // the arrows stayed in the list
  // With the list showing, Escape only hides it and keeps the text. The arrow after it moves
  // between cells again and commits.
  robot.Key(VK_ESCAPE);
  EXPECT_FALSE(list_->IsWindowVisible());
  EXPECT_EQ(Editor()->GetText(), "Safran");
  robot.Key(VK_DOWN);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, 2));
  EXPECT_EQ(table_->data[AFXCell(1, 2)], "Safran");
}

TEST_F(FastFillTest, ClickingAnEntryTakesIt) {
  AFXRobot robot;
  robot.Type("s");
  // Row 1, counting from 0, is "Sucre". Taking it leaves the focus in the editor, so typing can go
  // on.
  robot.Click(list_, list_->GetItemRect(1).CenterPoint());
  EXPECT_EQ(Editor()->GetText(), "Sucre");
  EXPECT_FALSE(list_->IsWindowVisible());
  EXPECT_EQ(CWnd::GetFocus(), Editor());
}

TEST_F(FastFillTest, MovingTheEditorDetachesTheList) {
  // The list is attached for one cell only, so a newly opened cell has no completion until a list
  // is set again.
  table_->MoveEditor(AFXCell(2, 2), true);
  EXPECT_EQ(Editor()->GetFastFillList(), nullptr);
  AFXRobot robot;
  robot.Type("s");
  EXPECT_EQ(Editor()->GetText(), "s");
}

}  // namespace
