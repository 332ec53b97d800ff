// Cell selection: the walks, select all, clicks and drag selection.
#include <gtest/gtest.h>

#include <vector>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/grid/AFXTableControl.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {


// A table where Select All selects nothing, as in the host's list tables.
class NoSelectAllTable : public DataTable<AFXTableControl> {
 public:
  // Replacing this one method is enough to make the command do nothing; the command itself stays
  // enabled, as SelectAllIsTheTablesOwnOperation checks.
  void SelectAllCells() override {}
};

// The walk starts from an empty cell position, which stands before the first cell, and
// GetNextSelectedCell moves it on in place until it returns false. The result is in reading order,
// whatever order the cells were selected in.
std::vector<AFXCell> SelectedCells(const AFXTableControl& table) {
  std::vector<AFXCell> cells;
  for (AFXCell cell; table.GetNextSelectedCell(cell);) cells.push_back(cell);
  return cells;
}

// 20 rows of 20 pixels, 3 columns of 50 pixels.
class GridSelectionTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    table_ = host_->Add<DataTable<AFXTableControl>>(CRect(0, 0, 150, 200));
    Prepare(table_);
  }

  // Static and taking the table as a parameter, so that a second table in a test can get the same
  // layout and At() fits both.
  static void Prepare(AFXTableControl* table) {
    table->SetTableSize(20, 3);
    table->SetDefaultRowHeight(20);
    for (unsigned c = 1; c <= 3; ++c) table->SetColWidth(c, 50);
  }
  // The middle of a cell.
  static CPoint At(unsigned row, unsigned col) {
    // In client coordinates of an unscrolled table: At(2, 3) is x = 3 * 50 - 25 = 125 and y = 2 *
    // 20 - 10 = 30.
    return CPoint(static_cast<int>(col) * 50 - 25, static_cast<int>(row) * 20 - 10);
  }

  DataTable<AFXTableControl>* table_ = nullptr;
};

TEST_F(GridSelectionTest, NextCellWalksEveryCellInReadingOrder) {
  table_->SetTableSize(2, 3);
  std::vector<AFXCell> walked;
  AFXCell cell;
  while (table_->GetNextCell(cell)) walked.push_back(cell);
  const std::vector<AFXCell> expected{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
  EXPECT_EQ(walked, expected);
  EXPECT_EQ(cell, AFXCell(2, 3));  // the last cell stays where the walk ended
}

TEST_F(GridSelectionTest, NextSelectedCellWalksTheSelectionInReadingOrder) {
  // Selected out of order on purpose. (30, 1) lies past the 20 rows and (0, 0) before the first
  // cell, so neither may turn up in the walk.
  for (const AFXCell& c : {AFXCell(7, 1), AFXCell(2, 3), AFXCell(2, 1), AFXCell(30, 1), AFXCell(0, 0)}) {
    table_->SelectCell(c);
  }
  const std::vector<AFXCell> expected{{2, 1}, {2, 3}, {7, 1}};
  EXPECT_EQ(SelectedCells(*table_), expected);
  // A walk may start from a cell that is not selected itself; it goes on to the next selected one
  // after it.
  AFXCell from(2, 2);
  ASSERT_TRUE(table_->GetNextSelectedCell(from));
  EXPECT_EQ(from, AFXCell(2, 3));
  table_->UnselectCell(AFXCell(2, 3));
  table_->UnselectAllCells();
  EXPECT_TRUE(SelectedCells(*table_).empty());
}

TEST_F(GridSelectionTest, SelectAllIsTheTablesOwnOperation) {
  // Takes id 101 because table_ already has the default id 100 in the same host window.
  NoSelectAllTable* none = host_->Add<NoSelectAllTable>(CRect(200, 0, 350, 200), 101);
  Prepare(none);
  struct Case {
    AFXTableControl* table;
    std::size_t selected;
  };
  // 20 rows by 3 columns make 60 cells.
  const Case cases[] = {{table_, 60}, {none, 0}};
  for (const Case& c : cases) {
    // As the Edit menu's command reaches it.
    AFXCmdUI state(kCmdEditSelectAll);
    // With a state object the command is only asked whether it is available; the call with nullptr
    // below carries it out.
    ASSERT_TRUE(c.table->OnCmdMsg(kCmdEditSelectAll, 0, &state));
    EXPECT_EQ(state.GetEnabled(), true);
    ASSERT_TRUE(c.table->OnCmdMsg(kCmdEditSelectAll, 0, nullptr));
    EXPECT_EQ(SelectedCells(*c.table).size(), c.selected);
  }
}

TEST_F(GridSelectionTest, ClicksSelectExtendAndToggle) {
  AFXRobot robot;
  robot.Click(table_, At(2, 2));
  EXPECT_EQ(SelectedCells(*table_), (std::vector<AFXCell>{{2, 2}}));
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(2, 2));
  EXPECT_EQ(CWnd::GetFocus(), table_);
  // Shift selects the block between the cell clicked before, (2, 2), and this one, which gives
  // four cells.
  robot.Click(table_, At(3, 3), MK_SHIFT);
  EXPECT_EQ(SelectedCells(*table_), (std::vector<AFXCell>{{2, 2}, {2, 3}, {3, 2}, {3, 3}}));
  // Control adds a cell outside the block, making five; the same click again takes it away and
  // leaves four.
  robot.Click(table_, At(1, 1), MK_CONTROL);
  EXPECT_EQ(SelectedCells(*table_).size(), 5u);
  robot.Click(table_, At(1, 1), MK_CONTROL);
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(1, 1)));
  // A plain click on a selected cell keeps the selection (it may be dragged).
  robot.Click(table_, At(3, 2));
  EXPECT_EQ(SelectedCells(*table_).size(), 4u);
  robot.Click(table_, At(5, 1));
  EXPECT_EQ(SelectedCells(*table_), (std::vector<AFXCell>{{5, 1}}));
}

TEST_F(GridSelectionTest, AClickBelowTheRowsUnselectsEverything) {
  table_->SetTableSize(3, 3);
  table_->SelectCell(AFXCell(1, 1));
  AFXRobot robot;
  // Three rows end at pixel 60, so y = 150 is inside the window but on no cell.
  robot.Click(table_, CPoint(10, 150));
  EXPECT_FALSE(table_->AnyCellSelected());
}

TEST_F(GridSelectionTest, DragSelectionSelectsTheBlockFromThePressedCell) {
  DragMouse(table_, At(2, 1), {At(3, 1), At(4, 2)});
  EXPECT_EQ(SelectedCells(*table_), (std::vector<AFXCell>{{2, 1}}));  // off: only the click counts
  table_->SetUseDragSelect(true);
  DragMouse(table_, At(2, 1), {At(3, 1), At(4, 2)});
  EXPECT_EQ(SelectedCells(*table_), (std::vector<AFXCell>{{2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}));
  // Back towards the pressed cell, the block shrinks with the mouse.
  DragMouse(table_, At(6, 3), {At(8, 3), At(7, 2)});
  // The drag went as far as row 8 and came back to (7, 2), so row 8 is out again. The press on the
  // unselected cell (6, 3) had already dropped the block of the drag before.
  EXPECT_EQ(SelectedCells(*table_), (std::vector<AFXCell>{{6, 2}, {6, 3}, {7, 2}, {7, 3}}));
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(GridSelectionTest, DragSelectionPastTheBottomScrollsTheRows) {
  table_->SetUseDragSelect(true);
  // The client area ends at 200, so y = 250 is below the window; the moves still reach the table
  // while the button is held. The two of them scroll 40 pixels, two rows, and rows 3 to 12 then
  // show.
  DragMouse(table_, At(9, 1), {CPoint(25, 250), CPoint(25, 250)});
  EXPECT_EQ(table_->GetVScrollPos(), 40);
  AFXCell last;
  for (AFXCell cell; table_->GetNextSelectedCell(cell);) last = cell;
  EXPECT_EQ(last, AFXCell(12, 1));  // the last row showing
}

TEST_F(GridSelectionTest, ArrowKeysMoveTheCaretAndKeepItInView) {
  table_->SetCaretCell(AFXCell(9, 2));
  // The robot's keys name no window, so the table needs the focus to receive them.
  table_->SetFocus();
  AFXRobot robot;
  robot.Key(VK_DOWN);
  robot.Key(VK_DOWN);
  robot.Key(VK_RIGHT);
  robot.Key(VK_RIGHT);
  // The second step to the right has no column to go to, and the caret stays in column 3. Row 11
  // ends at pixel 220, 20 below the client area, which is just how far the table scrolls.
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(11, 3));
  EXPECT_EQ(table_->GetVScrollPos(), 20);
  robot.Key(VK_UP);
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(10, 3));
}

}  // namespace
