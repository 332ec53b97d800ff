// What the grid draws, read from the display list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZPreferences.h"
#include "host/ui/grid/AFXEditTableControl.h"
#include "host/ui/grid/AFXTableControl.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/RZEditTableControl.h"
#include "host/ui/grid/RZEditTableControlLook.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/paint/CDC.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {

// Builds the same text that DataTable::Fill puts into a cell, so a search of the display list can
// name a cell by its position: row 5, column 1 gives "r5 c1". The two formats have to change
// together, or every search for a text comes back empty.
std::string CellText(unsigned row, unsigned col) { return "r" + std::to_string(row) + " c" + std::to_string(col); }

// Rows of 20 pixels and 3 columns of 100 pixels in a client area of 300 x 200: ten rows show.
class GridPaintTest : public GridTest {
 protected:
  // Each call takes the next id from 100 up, so a test can hold two tables in one host window.
  // They share one rectangle, which does no harm because Paint takes a snapshot of one table at a
  // time.
  DataTable<AFXTableControl>* MakeTable(unsigned rows) {
    auto* table = host_->Add<DataTable<AFXTableControl>>(CRect(0, 0, 300, 200), 100 + next_++);
    table->Fill(rows, 3);
    table->SetDefaultRowHeight(20);
    for (unsigned c = 1; c <= 3; ++c) table->SetColWidth(c, 100);
    return table;
  }
  // Painting also fills the table's drawn and drawnPast lists through its DrawCell override. A
  // test can therefore compare the cells the grid asked for with the operations that reached the
  // display list.
  static AFXDisplayList Paint(CWnd& table) { return AFXWindowPainter::Snapshot(table); }
  // The rows whose texts were drawn, each once per column, in painting order.
  static std::vector<unsigned> RowsDrawn(const std::vector<AFXCell>& cells) {
    std::vector<unsigned> rows;
    for (const AFXCell& cell : cells) {
      // Only the row before is compared, so the three cells of a row give one entry, while a row
      // that painting came back to later would be listed twice and fail the comparison.
      if (rows.empty() || rows.back() != cell.row) rows.push_back(cell.row);
    }
    return rows;
  }

  unsigned next_ = 0;
};

TEST_F(GridPaintTest, ATenThousandRowGridDrawsOnlyTheRowsShowing) {
  DataTable<AFXTableControl>* table = MakeTable(10000);
  const AFXDisplayList list = Paint(*table);
  // 200 pixels hold ten rows of 20, and 10 rows by 3 columns make 30 cells. Row 11 would start at
  // pixel 200, just outside the client area.
  EXPECT_EQ(table->drawn.size(), 30u);
  EXPECT_EQ(RowsDrawn(table->drawn), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_TRUE(table->drawnPast.empty());
  for (unsigned c = 1; c <= 3; ++c) {
    EXPECT_NE(list.FindText(CellText(1, c)), nullptr) << list.DescribeTexts();
    EXPECT_NE(list.FindText(CellText(10, c)), nullptr) << list.DescribeTexts();
    EXPECT_EQ(list.FindText(CellText(11, c)), nullptr);
  }
  EXPECT_EQ(list.FindText(CellText(5000, 1)), nullptr);
}

TEST_F(GridPaintTest, AScrolledGridDrawsTheRowsAtItsPosition) {
  DataTable<AFXTableControl>* table = MakeTable(10000);
  table->SetVScrollPos(5000 * 20 + 7);  // row 5001 shows but for its top 7 pixels
  const AFXDisplayList list = Paint(*table);
  std::vector<unsigned> expected;
  // Eleven rows show here, not ten: row 5001 keeps 13 pixels, the next nine take 180 and end at
  // 193, and row 5011 gets the last 7.
  for (unsigned r = 5001; r <= 5011; ++r) expected.push_back(r);
  EXPECT_EQ(RowsDrawn(table->drawn), expected);
  const AFXDisplayOp* first = list.FindText(CellText(5001, 2));
  ASSERT_NE(first, nullptr);
  // Text rectangles are in client coordinates with the scroll position already taken off. Column 2
  // starts at 100, and row 5001 starts at 100000 - 100007 = -7; the cell margins are added to
  // both.
  EXPECT_EQ(first->rect.left, 100 + table->GetCellMargins().left);
  EXPECT_EQ(first->rect.top, -7 + table->GetCellMargins().top);
  EXPECT_EQ(list.FindText(CellText(5000, 1)), nullptr);
  EXPECT_EQ(list.FindText(CellText(5012, 1)), nullptr);
}

TEST_F(GridPaintTest, PaintingDrawsAsManyCellsWhateverTheRowCount) {
  DataTable<AFXTableControl>* small = MakeTable(100);
  DataTable<AFXTableControl>* large = MakeTable(10000);
  // Position 37 cuts rows at both edges: row 2 shows its last 3 pixels and row 12 its first 17.
  // Both tables have more rows than that, so neither draws space past its rows.
  small->SetVScrollPos(37);
  large->SetVScrollPos(37);
  const AFXDisplayList a = Paint(*small);
  const AFXDisplayList b = Paint(*large);
  EXPECT_EQ(small->drawn.size(), large->drawn.size());
  // Equal operation counts also rule out drawing work that grows with the rows without passing
  // through DrawCell.
  EXPECT_EQ(a.Size(), b.Size());
}

TEST_F(GridPaintTest, TheSpaceBelowTheRowsIsDrawnAsCellsPastTheRows) {
  DataTable<AFXTableControl>* table = MakeTable(4);  // 80 pixels of rows
  const AFXDisplayList list = Paint(*table);
  EXPECT_EQ(RowsDrawn(table->drawn), (std::vector<unsigned>{1, 2, 3, 4}));
  // The 120 pixels left below row 4 are divided by the default row height into six further rows,
  // numbered on from the last real one; with 3 columns that makes 18 cells.
  EXPECT_EQ(RowsDrawn(table->drawnPast), (std::vector<unsigned>{5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(table->drawnPast.size(), 18u);
  // They show the background and no text.
  EXPECT_EQ(list.FindText(CellText(5, 1)), nullptr);
  bool filled = false;
  // All unselected cells share this background colour, so the fills are searched for one
  // rectangle: row 10 in column 1, from 9 * 20 = 180 down to 200.
  for (const AFXDisplayOp* fill : list.FindFills(AFXResolveColor(table->GetCellColors().background))) {
    filled = filled || fill->rect == CRect(0, 180, 100, 200);
  }
  EXPECT_TRUE(filled);
}

TEST_F(GridPaintTest, CellsAreDrawnFromTheLastColumnSoThatTextRunsOverTheirRightNeighbours) {
  DataTable<AFXTableControl>* table = MakeTable(1);
  Paint(*table);
  // The order matters because each cell also fills its background. Drawn from the left, column 2
  // would paint over any text that runs out of column 1.
  EXPECT_EQ(table->drawn, (std::vector<AFXCell>{{1, 3}, {1, 2}, {1, 1}}));
}

TEST_F(GridPaintTest, SelectedCellsShowTheSelectionColours) {
  DataTable<AFXTableControl>* table = MakeTable(5);
  table->SelectCell(AFXCell(2, 3));
  const AFXDisplayList list = Paint(*table);
  const AFXTableControl::CellColors& colors = table->GetCellColors();
  const std::vector<const AFXDisplayOp*> fills = list.FindFills(AFXResolveColor(colors.selectedBackground));
  // Stops the test before front() is called on an empty list.
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front()->rect, CRect(200, 20, 300, 40));
  EXPECT_TRUE(list.HasText(CellText(2, 3), AFXResolveColor(colors.selectedText), CRect(200, 20, 300, 40)));
  // The neighbour in the same row keeps the normal text colour, which shows that the cell is
  // selected and not the whole row.
  EXPECT_TRUE(list.HasText(CellText(2, 2), AFXResolveColor(colors.text), CRect(100, 20, 200, 40)));
}

TEST_F(GridPaintTest, TheEditorCellShowsTheEditorInsteadOfItsText) {
  auto* table = host_->Add<DataTable<AFXEditTableControl>>(CRect(0, 0, 300, 200));
  table->Fill(5, 3);
  table->MoveEditor(AFXCell(2, 2));
  ASSERT_TRUE(table->IsEditorVisible());
  const AFXDisplayList list = Paint(*table);
  // Once, from the editor; the cell beneath draws only its background.
  EXPECT_EQ(list.FindTexts(CellText(2, 2)).size(), 1u);
  // Moving the editor to an empty cell position closes it. The cell then draws its own text again,
  // so the count is one in both states, though from a different source.
  table->MoveEditor(AFXCell());
  const AFXDisplayList closed = Paint(*table);
  EXPECT_EQ(closed.FindTexts(CellText(2, 2)).size(), 1u);
}

TEST_F(GridPaintTest, TheHostsLookTakesTheColoursAndFontOfThePreferences) {
  RZPreferences& prefs = RZPreferences::Instance();
  // The preferences are one object shared by the whole process, so the test starts from the
  // defaults whatever ran before it.
  prefs.ResetToDefaults();
  prefs.SetColor(kPrefBackgroundColor, PALETTERGB(0xF0, 0xE0, 0xD0));
  prefs.SetColor(kPrefTextColor, PALETTERGB(0x10, 0x20, 0x30));
  auto* table = host_->Add<DataTable<RZEditTableControlLook>>(CRect(0, 0, 300, 200));
  table->Fill(3, 2);
  const AFXDisplayList list = Paint(*table);
  // Reset as soon as the snapshot is taken and ahead of the checks, because a failing ASSERT
  // leaves the test at once and would hand the changed colours to later tests. The display list
  // keeps the colours it recorded.
  prefs.ResetToDefaults();
  EXPECT_FALSE(list.FindFills(RGB(0xF0, 0xE0, 0xD0)).empty());
  const AFXDisplayOp* text = list.FindText(CellText(1, 1));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->color, RGB(0x10, 0x20, 0x30));
  // Reading the font after the reset is still valid, since the test changed only colours.
  EXPECT_EQ(text->font, CFont(RZPreferences::Instance().GetFont(kPrefDisplayFont)));
  EXPECT_EQ(text->rect.left, RZEditTableControlLook::kMarginX);
}

TEST_F(GridPaintTest, TheHostsEditorShowsThePreferencesEditorColour) {
  RZPreferences& prefs = RZPreferences::Instance();
  prefs.ResetToDefaults();
  prefs.SetColor(kPrefEditorColor, PALETTERGB(0xFF, 0xFF, 0xC0));
  auto* table = host_->Add<DataTable<RZEditTableControl>>(CRect(0, 0, 300, 200));
  // Resetting before the editor is even moved means that the table has to take the editor colour
  // while it is being created; reading it at painting time would find the default.
  prefs.ResetToDefaults();
  table->Fill(3, 2);
  table->MoveEditor(AFXCell(2, 1));
  CRect editor = table->GetCellEditor()->GetWindowRect();
  // The editor is a window with a rectangle in screen coordinates, while the display list uses the
  // table's client coordinates.
  table->ScreenToClient(&editor);
  const AFXDisplayList list = Paint(*table);
  const std::vector<const AFXDisplayOp*> fills = list.FindFills(RGB(0xFF, 0xFF, 0xC0));
  ASSERT_FALSE(fills.empty());
  EXPECT_EQ(fills.front()->rect, editor);
}

}  // namespace
