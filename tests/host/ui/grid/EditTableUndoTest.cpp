// The host's editable table records the editor's moves in the undo history of its window.
#include <gtest/gtest.h>

#include <vector>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/RZEditTableControl.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {


using Table = EditDataTable<RZEditTableControl>;

// Drives an editable table of 10 rows and 2 columns inside a host window that owns the undo
// history. Moving the editor from one cell to another commits the typed text and records one step;
// undo and redo then write the text again and move the editor. Texts written to the table are
// logged in writes_, which lets the tests check their order and number. Undo is reached either
// directly through the host or as a command sent to the table.
class EditTableUndoTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    table_ = host_->Add<Table>(CRect(0, 0, 300, 200));
    table_->writes = &writes_;
    table_->SetTableSize(10, 2);
    // Put straight into the data, so these texts do not show up in writes_.
    table_->data[AFXCell(1, 1)] = "Pain";
    table_->data[AFXCell(2, 1)] = "Beurre";
  }

  std::size_t UndoCount() { return host_->GetUndoList()->GetCount(); }
  // Asks for a command's state by routing an AFXCmdUI through the table. A state that nobody set
  // counts as disabled.
  bool Enabled(unsigned command) {
    AFXCmdUI state(command);
    table_->OnCmdMsg(command, 0, &state);
    return state.GetEnabled().value_or(false);
  }

  Table* table_ = nullptr;
  std::vector<CellWrite> writes_;
};

TEST_F(EditTableUndoTest, UndoingAMoveBringsBackTheTextAndTheEditor) {
  table_->MoveEditor(AFXCell(1, 1));
  EXPECT_EQ(UndoCount(), 0u);  // opening the editor is no move between cells
  AFXRobot robot;
  // Without the second argument of MoveEditor nothing is selected, so the typing lands after
  // "Pain".
  robot.Type(" blanc");
  table_->MoveEditor(AFXCell(2, 1));
  ASSERT_EQ(UndoCount(), 1u);
  EXPECT_EQ(table_->data[AFXCell(1, 1)], "Pain blanc");

  ASSERT_TRUE(host_->PerformUndo());
  EXPECT_EQ(table_->data[AFXCell(1, 1)], "Pain");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, 1));
  EXPECT_EQ(table_->GetCellEditor()->GetText(), "Pain");
  EXPECT_EQ(UndoCount(), 0u);  // undoing recorded nothing new

  ASSERT_TRUE(host_->PerformRedo());
  EXPECT_EQ(table_->data[AFXCell(1, 1)], "Pain blanc");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, 1));
  EXPECT_EQ(table_->GetCellEditor()->GetText(), "Beurre");
  // One write each for the commit, the undo and the redo.
  EXPECT_EQ(writes_, (std::vector<CellWrite>{{{1, 1}, "Pain blanc"}, {{1, 1}, "Pain"}, {{1, 1}, "Pain blanc"}}));
}

TEST_F(EditTableUndoTest, AMoveWithoutTypingOnlyTakesTheEditorBack) {
  table_->MoveEditor(AFXCell(1, 1));
  table_->MoveEditor(AFXCell(2, 2));
  // The move is recorded even though no text changed, because undoing it still has to bring the
  // editor back.
  ASSERT_EQ(UndoCount(), 1u);
  host_->PerformUndo();
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(1, 1));
  EXPECT_TRUE(writes_.empty());
  // Closing the editor is no move either.
  table_->MoveEditor(AFXCell());
  EXPECT_EQ(UndoCount(), 0u);
}

TEST_F(EditTableUndoTest, TheUndoCommandTakesBackTheTypingInTheOpenCellFirst) {
  // The second argument selects the whole text, so "Lait" replaces "Beurre" instead of extending
  // it.
  table_->MoveEditor(AFXCell(2, 1), true);
  EXPECT_FALSE(Enabled(kCmdEditUndo));
  AFXRobot robot;
  robot.Type("Lait");
  EXPECT_TRUE(Enabled(kCmdEditUndo));
  // The editor has not left the cell, so there is no move to undo yet; the command works on the
  // typing and the editor stays open at (2, 1).
  table_->SendMessage(AFXMessage::Command(kCmdEditUndo));
  EXPECT_EQ(table_->data[AFXCell(2, 1)], "Beurre");
  EXPECT_EQ(table_->GetCellEditor()->GetText(), "Beurre");
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(2, 1));
  EXPECT_TRUE(Enabled(kCmdEditRedo));
  table_->SendMessage(AFXMessage::Command(kCmdEditRedo));
  // Redo puts the text in the data at once, with no move needed to commit it.
  EXPECT_EQ(table_->data[AFXCell(2, 1)], "Lait");
  EXPECT_FALSE(Enabled(kCmdEditRedo));
}

TEST_F(EditTableUndoTest, NewTypingAfterAnUndoDropsTheRedo) {
  table_->MoveEditor(AFXCell(1, 1));
  AFXRobot robot;
  robot.Type("s");
  table_->MoveEditor(AFXCell(2, 1));
  host_->PerformUndo();
  ASSERT_TRUE(host_->CanRedo());
  // The undo left the editor at (1, 1) on "Pain", so this gives "Painx". The next move records a
  // new step, which drops the one waiting to be redone.
  robot.Type("x");
  table_->MoveEditor(AFXCell(3, 1));
  EXPECT_FALSE(host_->CanRedo());
  EXPECT_EQ(table_->data[AFXCell(1, 1)], "Painx");
}

TEST_F(EditTableUndoTest, ClosingTheWindowKeepsWhatIsBeingTyped) {
  table_->MoveEditor(AFXCell(1, 2));
  AFXRobot robot;
  robot.Type("Confiture");
  table_->DestroyWindow();
  EXPECT_EQ(writes_, (std::vector<CellWrite>{{{1, 2}, "Confiture"}}));
}

TEST_F(EditTableUndoTest, AMoveOfATableThatWentUndoesNothing) {
  table_->MoveEditor(AFXCell(1, 1));
  AFXRobot robot;
  robot.Type("!");
  table_->MoveEditor(AFXCell(2, 1));
  // The window keeps its history; the table goes (its own lists are let go of).
  table_->DestroyWindow();
  // Handles whatever is still queued, so the history is replayed with the table gone.
  AFXEventQueue::Instance().RunUntilIdle();
  ASSERT_EQ(UndoCount(), 1u);
  // Both calls still report success, as the step remains in the history. From here only writes_ is
  // read, which the fixture owns; table_ must not be used after the window is destroyed. The
  // single write is the commit made by the move.
  EXPECT_TRUE(host_->PerformUndo());
  EXPECT_TRUE(host_->PerformRedo());
  EXPECT_EQ(writes_.size(), 1u);
}

TEST_F(EditTableUndoTest, WithoutAHistoryNothingIsRecorded) {
  // Without command lists moves still commit their text; they just leave nothing to undo.
  host_->FreeCommandLists();
  table_->MoveEditor(AFXCell(1, 1));
  AFXRobot robot;
  robot.Type("s");
  table_->MoveEditor(AFXCell(2, 1));
  EXPECT_FALSE(table_->CanUndo());
  EXPECT_EQ(table_->data[AFXCell(1, 1)], "Pains");
}

}  // namespace
