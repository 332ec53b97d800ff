// Sizes, row heights, hit testing, cell rectangles, column sizing and scrolling.
#include <gtest/gtest.h>

#include "host/ui/AFXRobot.h"
#include "host/ui/grid/AFXEditTableControl.h"
#include "host/ui/grid/AFXTableControl.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {

// 100 rows of 20 pixels and columns of 50, 80 and 70 pixels, in a client area of 200 x 100.
class GridGeometryTest : public GridTest {
 protected:
  // The table sits at (10, 10) in its host, but the points and rectangles in the tests are in its
  // own client coordinates, from (0, 0). The column borders fall at 50, 130 and 200, so the
  // columns fill the width exactly, while 2000 pixels of rows scroll behind a height of 100. Most
  // expected values below follow from these numbers.
  void SetUp() override {
    GridTest::SetUp();
    table_ = host_->Add<DataTable<AFXTableControl>>(CRect(10, 10, 210, 110));
    table_->SetTableSize(100, 3);
    table_->SetDefaultRowHeight(20);
    table_->SetColWidth(1, 50);
    table_->SetColWidth(2, 80);
    table_->SetColWidth(3, 70);
  }

  DataTable<AFXTableControl>* table_ = nullptr;
};

TEST_F(GridGeometryTest, APointOfAScrolledGridHitsTheCellUnderIt) {
  struct Case {
    int scroll;
    CPoint point;
    AFXCell cell;  // (0, 0): no cell
  };
  const Case cases[] = {
      {0, {0, 0}, {1, 1}},     {0, {49, 19}, {1, 1}},  {0, {50, 20}, {2, 2}},      {45, {10, 0}, {3, 1}},
      {45, {60, 14}, {3, 2}},  {45, {60, 15}, {4, 2}}, {45, {130, 99}, {8, 3}},    {45, {129, 99}, {8, 2}},
      {45, {200, 10}, {0, 0}}, {45, {-1, 10}, {0, 0}}, {1900, {10, 99}, {100, 1}}, {1900, {10, 0}, {96, 1}},
  };
  for (const Case& c : cases) {
    table_->SetVScrollPos(c.scroll);
    // Starts on a cell none of the cases expects, so a miss has to reset it to (0, 0).
    AFXCell hit(7, 7);
    EXPECT_EQ(table_->GetCellHitBy(c.point, hit), c.cell.IsSet())
        << c.point.x << "," << c.point.y << " at " << c.scroll;
    EXPECT_EQ(hit, c.cell) << c.point.x << "," << c.point.y << " at " << c.scroll;
  }
}

TEST_F(GridGeometryTest, APointBelowTheLastRowHitsNoCell) {
  table_->SetTableSize(3, 3);
  AFXCell hit;
  EXPECT_TRUE(table_->GetCellHitBy(CPoint(10, 59), hit));
  EXPECT_EQ(hit, AFXCell(3, 1));
  EXPECT_FALSE(table_->GetCellHitBy(CPoint(10, 60), hit));
  EXPECT_EQ(hit, AFXCell());
}

TEST_F(GridGeometryTest, CellRectanglesFollowTheScrollPosition) {
  struct Case {
    int scroll;
    AFXCell cell;
    bool exists;
    CRect rect;
  };
  // Row 3 starts at 40, and less the scroll of 45 that is -5. A cell out of view still has a
  // rectangle: row 100 starts at 1980, which gives 1935.
  const Case cases[] = {
      {0, {1, 1}, true, {0, 0, 50, 20}},
      {45, {3, 2}, true, {50, -5, 130, 15}},
      {45, {100, 3}, true, {130, 1935, 200, 1955}},
      {0, {0, 0}, false, {}},
      {0, {101, 1}, false, {}},
      {0, {1, 4}, false, {}},
  };
  for (const Case& c : cases) {
    table_->SetVScrollPos(c.scroll);
    CRect rect;
    EXPECT_EQ(table_->GetLocalCellRect(c.cell, rect), c.exists) << c.cell.row << "," << c.cell.col;
    if (c.exists) {
      EXPECT_EQ(rect, c.rect) << c.cell.row << "," << c.cell.col;
    }
  }
}

TEST_F(GridGeometryTest, IntersectingCellsFormTheBlockARectangleMeets) {
  struct Case {
    int scroll;
    CRect rect;
    bool meets;
    AFXCell topLeft;
    AFXCell bottomRight;
  };
  const Case cases[] = {
      {45, {55, 10, 125, 50}, true, {3, 2}, {5, 2}},
      {0, {0, 0, 50, 20}, true, {1, 1}, {1, 1}},
      {0, {49, 19, 51, 21}, true, {1, 1}, {2, 2}},
      {0, {0, 0, 500, 5000}, true, {1, 1}, {100, 3}},
      {0, {200, 0, 300, 50}, false, {}, {}},
      {0, {10, 10, 10, 30}, false, {}, {}},
      {1900, {0, -1900, 50, -1800}, true, {1, 1}, {5, 1}},
      {1900, {0, -2000, 50, -1900}, false, {}, {}},
  };
  for (const Case& c : cases) {
    table_->SetVScrollPos(c.scroll);
    AFXCell topLeft;
    AFXCell bottomRight;
    ASSERT_EQ(table_->FetchIntersectingCells(c.rect, topLeft, bottomRight), c.meets)
        << c.rect.left << "," << c.rect.top;
    if (!c.meets) continue;
    EXPECT_EQ(topLeft, c.topLeft) << c.rect.left << "," << c.rect.top;
    EXPECT_EQ(bottomRight, c.bottomRight) << c.rect.left << "," << c.rect.top;
  }
}

TEST_F(GridGeometryTest, TheSizingAreaLiesOnTheBordersOfColumnsThatAreNotFixed) {
  table_->SetColumnFixed(2);
  struct Case {
    int x;
    unsigned col;
  };
  // The area reaches two pixels to either side of a border: 48 to 52 hit the one at 50, 47 and 53
  // miss. The border at 130 belongs to the fixed column 2 and gives 0.
  const Case cases[] = {{47, 0}, {48, 1}, {50, 1}, {52, 1}, {53, 0}, {130, 0}, {200, 3}, {198, 3}, {25, 0}};
  for (const Case& c : cases) EXPECT_EQ(table_->GetColumnBorderHitBy(CPoint(c.x, 5)), c.col) << c.x;
}

TEST_F(GridGeometryTest, DraggingAColumnBorderSizesTheColumn) {
  // The drag goes from 50 to 72, so the column gains 22 pixels on its 50.
  DragMouse(table_, CPoint(50, 5), {CPoint(60, 6), CPoint(72, 8)});
  EXPECT_EQ(table_->GetColWidth(1), 72);
  EXPECT_EQ(table_->GetColLeft(2), 72);
  table_->SetColumnFixed(1);
  DragMouse(table_, CPoint(72, 5), {CPoint(90, 6)});
  EXPECT_EQ(table_->GetColWidth(1), 72);
}

TEST_F(GridGeometryTest, TheScrollPositionStaysWithinTheRange) {
  EXPECT_EQ(table_->GetVScrollRange(), 2000 - 100);
  struct Case {
    int asked;
    int kept;
  };
  const Case cases[] = {{-5, 0}, {0, 0}, {50, 50}, {1900, 1900}, {1901, 1900}, {99999, 1900}};
  for (const Case& c : cases) {
    table_->SetVScrollPos(c.asked);
    EXPECT_EQ(table_->GetVScrollPos(), c.kept) << c.asked;
  }
  // Rows that no longer fill the window bring the position back once the range is adjusted.
  table_->RemoveRows(96, 5);
  table_->AdjustVScrollRange();
  // Four rows are left, 80 pixels in a window of 100, so the range stops at 0 instead of going
  // negative.
  EXPECT_EQ(table_->GetVScrollRange(), 0);
  EXPECT_EQ(table_->GetVScrollPos(), 0);
}

TEST_F(GridGeometryTest, TheWheelScrollsByTheStep) {
  table_->SetVScrollStep(15);
  AFXRobot robot;
  // Negative notches scroll down: two steps of 15 give 30. Five notches up from 15 would pass the
  // top and stop at 0.
  robot.Wheel(table_, -2);
  EXPECT_EQ(table_->GetVScrollPos(), 30);
  robot.Wheel(table_, 1);
  EXPECT_EQ(table_->GetVScrollPos(), 15);
  robot.Wheel(table_, 5);
  EXPECT_EQ(table_->GetVScrollPos(), 0);
}

TEST_F(GridGeometryTest, ACellScrolledIntoViewShowsWholly) {
  table_->ScrollCellIntoView(AFXCell(10, 1));  // rows 180 .. 200
  // A row below the view is brought just to the bottom edge: 200 - 100 = 100.
  EXPECT_EQ(table_->GetVScrollPos(), 100);
  table_->ScrollCellIntoView(AFXCell(8, 1));  // already showing
  EXPECT_EQ(table_->GetVScrollPos(), 100);
  table_->ScrollCellIntoView(AFXCell(2, 3));
  // A row above the view is brought to the top edge; row 2 starts at 20.
  EXPECT_EQ(table_->GetVScrollPos(), 20);
}

TEST_F(GridGeometryTest, FixedRowHeightsMoveTheRowsBelow) {
  table_->SetRowHeight(2, 50);
  EXPECT_EQ(table_->GetRowHeight(2), 50);
  EXPECT_EQ(table_->GetTableHeight(), 2030);
  AFXCell hit;
  ASSERT_TRUE(table_->GetCellHitBy(CPoint(5, 69), hit));
  EXPECT_EQ(hit, AFXCell(2, 1));
  ASSERT_TRUE(table_->GetCellHitBy(CPoint(5, 70), hit));
  EXPECT_EQ(hit, AFXCell(3, 1));
  table_->SetRowHeight(2, 0);  // back to the computed height
  EXPECT_EQ(table_->GetRowHeight(2), 20);
}

TEST_F(GridGeometryTest, InsertedAndRemovedRowsCarryTheirHeightsSelectionAndCaret) {
  table_->SetRowHeight(3, 40);
  table_->SelectCell(AFXCell(3, 2));
  table_->SetCaretCell(AFXCell(3, 2));
  // Two rows go in at row 2, so what was row 3, with its height, selection and caret, is now row
  // 5.
  table_->InsertRows(2, 2);
  EXPECT_EQ(table_->GetRowCount(), 102u);
  EXPECT_EQ(table_->GetRowHeight(5), 40);
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(5, 2)));
  EXPECT_FALSE(table_->CellIsSelected(AFXCell(3, 2)));
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(5, 2));
  // Removes one row, row 5, and the selection and caret go with it instead of passing to the next
  // row.
  table_->RemoveRows(1, 5);
  EXPECT_EQ(table_->GetRowCount(), 101u);
  EXPECT_FALSE(table_->AnyCellSelected());
  EXPECT_EQ(table_->GetCaretCell(), AFXCell());
  table_->InsertRows(1, 500);  // past the end: appended
  EXPECT_EQ(table_->GetRowCount(), 102u);
}

TEST_F(GridGeometryTest, ShrinkingTheTableDropsTheCellsOutsideIt) {
  table_->SelectCell(AFXCell(50, 3));
  table_->SelectCell(AFXCell(2, 1));
  table_->SetCaretCell(AFXCell(60, 1));
  table_->SetTableSize(40, 2);
  AFXCell cell;
  // The search starts from an unset cell and goes on from the cell it last gave, so the second
  // call failing proves that only (2, 1) is still selected.
  ASSERT_TRUE(table_->GetNextSelectedCell(cell));
  EXPECT_EQ(cell, AFXCell(2, 1));
  EXPECT_FALSE(table_->GetNextSelectedCell(cell));
  EXPECT_EQ(table_->GetCaretCell(), AFXCell());
}

// The editable table measures the text of its cells.
class EditRowHeightTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    table_ = host_->Add<DataTable<AFXEditTableControl>>(CRect(0, 0, 300, 200));
    table_->SetTableSize(3, 2);
    table_->SetColWidth(1, 40);
    table_->SetColWidth(2, 200);
  }

  DataTable<AFXEditTableControl>* table_ = nullptr;
};

TEST_F(EditRowHeightTest, RowsGrowWithTextWrappedInItsColumn) {
  const int oneLine = table_->GetDefaultRowHeight();
  EXPECT_EQ(table_->GetRowHeight(1), oneLine);
  table_->data[AFXCell(1, 1)] = "un deux trois quatre cinq six";  // wraps in 40 pixels
  table_->data[AFXCell(2, 2)] = "un deux trois";                  // one line in 200
  table_->AdjustVScrollRange();
  // Twice oneLine counts the margins twice, so taking them off once leaves the height of two
  // lines; the row must be taller than that.
  EXPECT_GT(table_->GetRowHeight(1), 2 * oneLine - table_->GetCellMargins().top - table_->GetCellMargins().bottom);
  EXPECT_EQ(table_->GetRowHeight(2), oneLine);
  table_->SetColWidth(1, 400);  // the same text now fits on one line
  // The width change alone is enough for the row to be measured again.
  EXPECT_EQ(table_->GetRowHeight(1), oneLine);
}

}  // namespace
