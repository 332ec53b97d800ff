/*
 * Keeps a grid's geometry, selection, caret and scroll position in step, and turns paint, mouse,
 * keyboard, clipboard and drop events into operations on cells. Changes of size, width, margin or
 * height only mark row heights as unmeasured; EnsureLayout computes them, and the running row
 * tops, when geometry is next asked for, so code that reads the heights directly first calls
 * something that goes through it. Mouse presses are sorted into column sizing, dragging, clicking
 * and drag selection, and the following moves act on the tracking state the press left. Cell text
 * passes through GetCellData and SetCellData, with one tab and newline layout shared by copy,
 * paste and drag.
 */
#include "host/ui/grid/AFXTableControl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalLock.h"
#include "host/ui/controls/AFXClipboardSlot.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/paint/AFXFontMetrics.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/text/RZText.h"

namespace {

// The lines of clipboard text, each cut into its cells at tabs. A line break at the very
// end starts no further line.
std::vector<std::vector<std::string>> SplitCells(const std::string& text) {
  // The text "a\tb\r\nc\n" becomes the lines {a, b} and {c}: the empty piece after the final break
  // is dropped.
  std::vector<std::string> rows = RZSplit(text, '\n');
  if (rows.back().empty()) rows.pop_back();
  std::vector<std::vector<std::string>> lines;
  for (std::string& line : rows) {
    // With breaks of the form "\r\n" the split at '\n' leaves the '\r' behind, and the last cell
    // of every line would keep it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(RZSplit(line, '\t'));
  }
  return lines;
}

}  // namespace

// The colours are read once, at construction; after that only SetCellColors changes them.
AFXTableControl::AFXTableControl()
    : colors_{AFXControlLook::FieldBackground(), AFXControlLook::FieldText(), AFXControlLook::SelectionBackground(),
              AFXControlLook::SelectionText(), AFXControlLook::Shadow()} {}

AFXTableControl::~AFXTableControl() = default;

// --- Size ---

void AFXTableControl::SetTableSize(unsigned rows, unsigned cols) {
  const unsigned oldRows = GetRowCount();
  const unsigned oldCols = GetColCount();
  if (rows == oldRows && cols == oldCols) return;
  // A fixed height of 0 means computed, so rows that are added start out as computed and
  // unmeasured.
  rows_.resize(rows, 0);
  heights_.resize(rows, kUnmeasured);
  cols_.resize(cols);
  for (auto it = selected_.begin(); it != selected_.end();) {
    it = IsValidCell(*it) ? std::next(it) : selected_.erase(it);
  }
  // A cell that is already (0, 0) is not valid either and simply stays (0, 0).
  for (AFXCell* cell : {&anchor_, &caret_, &dragCell_}) {
    if (!IsValidCell(*cell)) *cell = AFXCell();
  }
  // The members already have the new size when the derived table is told. Going from 10 rows to 7
  // reports (8, 3, 0), going from 7 to 10 reports (8, 0, 3).
  if (rows < oldRows) SizeChanged(rows + 1, oldRows - rows, 0);
  if (rows > oldRows) SizeChanged(oldRows + 1, 0, rows - oldRows);
  if (cols != oldCols) SizeChanged(0, 0, 0);
  // The rows that stay keep their heights; new columns may change every row's.
  if (cols != oldCols) {
    InvalidateLayout();
  } else {
    RowsChanged();
  }
}

void AFXTableControl::GetTableSize(unsigned& rows, unsigned& cols) const {
  rows = GetRowCount();
  cols = GetColCount();
}

void AFXTableControl::InsertRows(unsigned count, unsigned row) {
  if (count == 0) return;
  // Row 0 counts as 1, and any number past the end appends.
  row = std::clamp(row, 1u, GetRowCount() + 1);
  rows_.insert(rows_.begin() + (row - 1), count, 0);
  heights_.insert(heights_.begin() + (row - 1), count, kUnmeasured);
  // The cells are the keys of an ordered set and cannot be changed in place, so the shifted ones
  // are collected in a new set.
  std::set<AFXCell> moved;
  for (const AFXCell& cell : selected_) moved.insert(cell.Shifted(row, 0, count));
  selected_ = std::move(moved);
  for (AFXCell* cell : {&anchor_, &caret_, &dragCell_}) *cell = cell->Shifted(row, 0, count);
  SizeChanged(row, 0, count);
  RowsChanged();
}

void AFXTableControl::RemoveRows(unsigned count, unsigned firstRow) {
  if (firstRow < 1 || firstRow > GetRowCount()) return;
  // Cut to the rows that exist: with 10 rows, removing 5 from row 8 removes 3. Subtracting from
  // the row count, rather than adding count to firstRow, cannot overflow.
  count = std::min(count, GetRowCount() - firstRow + 1);
  if (count == 0) return;
  rows_.erase(rows_.begin() + (firstRow - 1), rows_.begin() + (firstRow - 1 + count));
  heights_.erase(heights_.begin() + (firstRow - 1), heights_.begin() + (firstRow - 1 + count));
  std::set<AFXCell> kept;
  for (const AFXCell& cell : selected_) {
    const AFXCell moved = cell.Shifted(firstRow, count, 0);
    if (moved.IsSet()) kept.insert(moved);
  }
  selected_ = std::move(kept);
  // A caret, anchor or drag cell in a removed row becomes (0, 0), which already stands for none,
  // so it needs no check like the one for the selection.
  for (AFXCell* cell : {&anchor_, &caret_, &dragCell_}) *cell = cell->Shifted(firstRow, count, 0);
  SizeChanged(firstRow, count, 0);
  RowsChanged();
}

bool AFXTableControl::IsValidCell(const AFXCell& cell) const {
  return cell.row >= 1 && cell.row <= GetRowCount() && cell.col >= 1 && cell.col <= GetColCount();
}

// --- Columns ---

void AFXTableControl::SetColWidth(unsigned col, int width) {
  if (col < 1 || col > GetColCount()) return;
  // A column of width 0 is allowed: it is neither painted nor hit by the mouse.
  width = std::max(width, 0);
  // Mouse sizing calls this on each move; an unchanged width must not cause every row to be
  // measured again.
  if (cols_[col - 1].width == width) return;
  cols_[col - 1].width = width;
  // Text wraps at the column width, so a new width can change the height of any row that is not
  // fixed.
  InvalidateLayout();
}

int AFXTableControl::GetColWidth(unsigned col) const {
  return col >= 1 && col <= GetColCount() ? cols_[col - 1].width : 0;
}

void AFXTableControl::SetColumnFixed(unsigned col, bool fixed) {
  if (col >= 1 && col <= GetColCount()) cols_[col - 1].fixed = fixed;
}

bool AFXTableControl::IsColumnFixed(unsigned col) const {
  return col >= 1 && col <= GetColCount() && cols_[col - 1].fixed;
}

void AFXTableControl::SetColTextLimit(unsigned col, int limit) {
  if (col >= 1 && col <= GetColCount()) cols_[col - 1].textLimit = std::max(limit, 0);
}

int AFXTableControl::GetColTextLimit(unsigned col) const {
  return col >= 1 && col <= GetColCount() ? cols_[col - 1].textLimit : 0;
}

int AFXTableControl::GetColLeft(unsigned col) const {
  int left = 0;
  // Stops at the last column, so any number past it gives the width of the whole table.
  for (unsigned c = 1; c < col && c <= GetColCount(); ++c) left += cols_[c - 1].width;
  return left;
}

int AFXTableControl::GetTableWidth() const { return GetColLeft(GetColCount() + 1); }

// --- Rows ---

void AFXTableControl::SetRowHeight(unsigned row, int height) {
  if (row < 1 || row > GetRowCount()) return;
  rows_[row - 1] = std::max(height, 0);
  InvalidateRowHeight(row);
}

int AFXTableControl::GetRowHeight(unsigned row) const {
  if (row < 1 || row > GetRowCount()) return 0;
  // Without this the entry could still be kUnmeasured.
  EnsureLayout();
  return heights_[row - 1];
}

int AFXTableControl::CalcRowHeight(unsigned /*row*/) const { return GetDefaultRowHeight(); }

void AFXTableControl::SetDefaultRowHeight(int height) {
  defaultRowHeight_ = std::max(height, 0);
  InvalidateLayout();
}

// With no height set, it is worked out on each call and so follows the font: a line height of 16,
// no external leading and margins of 1 above and below give 18.
int AFXTableControl::GetDefaultRowHeight() const {
  if (defaultRowHeight_ > 0) return defaultRowHeight_;
  const AFXTextMetrics metrics = AFXFontMetrics::Current().GetMetrics(GetFont());
  return metrics.tmHeight + metrics.tmExternalLeading + margins_.top + margins_.bottom;
}

int AFXTableControl::GetTableHeight() const { return RowTop(GetRowCount() + 1); }

void AFXTableControl::InvalidateRowHeight(unsigned row) {
  if (row < 1 || row > GetRowCount()) return;
  heights_[row - 1] = kUnmeasured;
  RowsChanged();
}

void AFXTableControl::InvalidateLayout() {
  // Fixed heights are not lost, since they live in rows_ and EnsureLayout copies them back.
  std::fill(heights_.begin(), heights_.end(), kUnmeasured);
  RowsChanged();
}

void AFXTableControl::RowsChanged() {
  // Set before GeometryChanged, because an override that moves a window over a cell asks for
  // geometry at once and must get the new layout.
  layoutPending_ = true;
  Invalidate(false);
  GeometryChanged();
}

// With 10 rows, first 3, removed 2 and inserted 5, the heights of rows 5 to 10 move to rows 8 to
// 13, rows 3 to 7 are to be measured, and the table grows to 13 rows.
void AFXTableControl::RowsRefilled(unsigned first, unsigned removed, unsigned inserted) {
  const unsigned oldRows = GetRowCount();
  first = std::clamp(first, 1u, oldRows + 1);
  removed = std::min(removed, oldRows - first + 1);
  // A fixed height belongs to the row number, not to what the row shows: the contents of a
  // fixed row were never measured, and the row that gets a fixed height shows other ones.
  for (unsigned r = 1; r <= oldRows; ++r) {
    if (rows_[r - 1] > 0) heights_[r - 1] = kUnmeasured;
  }
  // The heights move with the contents they were measured for; the new rows are measured.
  const auto at = heights_.begin() + (first - 1);
  // From here heights_ already has the new row count while rows_ still has the old one, until
  // SetTableSize below resizes it.
  heights_.insert(heights_.erase(at, at + removed), inserted, kUnmeasured);
  const unsigned rows = oldRows - removed + inserted;
  // The second pass covers the rows that now stand under a fixed height. It stops at the smaller
  // count, as rows_ has no entries yet for added rows and heights_ has none left for removed ones.
  for (unsigned r = 1; r <= std::min(rows, oldRows); ++r) {
    if (rows_[r - 1] > 0) heights_[r - 1] = kUnmeasured;
  }
  // SetTableSize returns at once for an unchanged size, so the changed heights must be announced
  // directly.
  if (rows == oldRows) {
    RowsChanged();
  } else {
    SetTableSize(rows, GetColCount());
  }
}

void AFXTableControl::EnsureLayout() const {
  // A table's CalcRowHeight may ask for geometry; while the heights are being computed it
  // sees them as they stand.
  static thread_local const AFXTableControl* computing = nullptr;
  if (computing == this) return;
  const unsigned rows = GetRowCount();
  // A new font is noticed by comparison whenever geometry is asked for, and it makes every height
  // stale.
  if (!(GetFont() == layoutFont_)) {
    layoutFont_ = GetFont();
    std::fill(heights_.begin(), heights_.end(), kUnmeasured);
    layoutPending_ = true;
  }
  // The test of the size catches a changed row count before RowsChanged has set the flag, as when
  // a SizeChanged override asks for geometry.
  if (!layoutPending_ && tops_.size() == rows + 1) return;
  // The previous value is put back after the loop, so CalcRowHeight of one table may ask another
  // table for its geometry.
  const AFXTableControl* outer = computing;
  computing = this;
  for (unsigned r = 1; r <= rows; ++r) {
    if (heights_[r - 1] == kUnmeasured) {
      // A fixed height wins over a computed one. At least one pixel per row keeps the tops
      // strictly rising, which RowAtOffset needs to find exactly one row.
      heights_[r - 1] = rows_[r - 1] > 0 ? rows_[r - 1] : std::max(CalcRowHeight(r), 1);
    }
  }
  computing = outer;
  layoutPending_ = false;
  tops_.resize(rows + 1);
  tops_[0] = 0;
  // Heights of 20, 30 and 20 give the tops 0, 20, 50 and 70; the extra last entry is the table
  // height.
  for (unsigned r = 1; r <= rows; ++r) tops_[r] = tops_[r - 1] + heights_[r - 1];
}

// Requires row >= 1. Rows past the end continue at the default height: with three rows ending at
// 70 and a default of 18, row 6 starts at 70 + 2 * 18 = 106.
int AFXTableControl::RowTop(unsigned row) const {
  EnsureLayout();
  const unsigned rows = GetRowCount();
  if (row <= rows + 1) return tops_[row - 1];
  return tops_[rows] + static_cast<int>(row - rows - 1) * GetDefaultRowHeight();
}

unsigned AFXTableControl::RowAtOffset(int y) const {
  EnsureLayout();
  if (y < 0 || y >= tops_.back()) return 0;
  // Finds the first top beyond y, whose index is the row number. With tops 0, 20, 50 and 70, y =
  // 19 gives row 1 and y = 20 gives row 2.
  return static_cast<unsigned>(std::upper_bound(tops_.begin(), tops_.end(), y) - tops_.begin());
}

CRect AFXTableControl::CellRect(const AFXCell& cell) const {
  // RowTop also brings heights_ up to date, so it has to come before the direct read in the next
  // line.
  const int top = RowTop(cell.row) - scrollPos_;
  const int height = cell.row <= GetRowCount() ? heights_[cell.row - 1] : GetDefaultRowHeight();
  const int left = GetColLeft(cell.col);
  return CRect(left, top, left + GetColWidth(cell.col), top + height);
}

// --- Look ---

void AFXTableControl::SetCellMargins(const CRect& margins) {
  margins_ = margins;
  // The margins are part of the default row height and narrow the space for text, so all heights
  // are measured again.
  InvalidateLayout();
}

void AFXTableControl::SetCellColors(const CellColors& colors) {
  colors_ = colors;
  Invalidate(false);
}

// --- Selection ---

void AFXTableControl::SetSelected(const AFXCell& cell, bool selected) {
  if (!IsValidCell(cell)) return;
  // The set itself tells whether the state changed; a cell that already had it is not repainted.
  const bool changed = selected ? selected_.insert(cell).second : selected_.erase(cell) != 0;
  if (changed) RefreshCell(cell);
}

void AFXTableControl::SelectCell(const AFXCell& cell) { SetSelected(cell, true); }

void AFXTableControl::UnselectCell(const AFXCell& cell) { SetSelected(cell, false); }

void AFXTableControl::UnselectAllCells() {
  const std::set<AFXCell> was = std::move(selected_);
  // A set that was moved from may hold anything, so it is emptied explicitly, and before the
  // refresh, so that the cells repaint as unselected.
  selected_.clear();
  for (const AFXCell& cell : was) RefreshCell(cell);
}

// In an empty table the corners are (1, 1) and (0, 0), and SetSelected ignores each cell between
// them.
void AFXTableControl::SelectAllCells() { SelectCellRange(AFXCell(1, 1), AFXCell(GetRowCount(), GetColCount())); }

void AFXTableControl::SelectCellRange(const AFXCell& first, const AFXCell& last) {
  const unsigned top = std::min(first.row, last.row);
  const unsigned bottom = std::max(first.row, last.row);
  const unsigned left = std::min(first.col, last.col);
  const unsigned right = std::max(first.col, last.col);
  for (unsigned r = top; r <= bottom; ++r) {
    // Goes through the virtual SelectCell, so a derived table that replaces it sees each cell of
    // the block.
    for (unsigned c = left; c <= right; ++c) SelectCell(AFXCell(r, c));
  }
}

bool AFXTableControl::CellIsSelected(const AFXCell& cell) const { return selected_.count(cell) != 0; }

bool AFXTableControl::GetNextCell(AFXCell& cell) const {
  AFXCell next;
  if (!cell.IsSet()) {
    next = AFXCell(1, 1);
  } else if (cell.col < GetColCount()) {
    next = AFXCell(cell.row, cell.col + 1);
  } else {
    next = AFXCell(cell.row + 1, 1);
  }
  // After the last column the walk goes to the next row, with three columns from (1, 3) to (2, 1).
  // After the last cell that row does not exist, and the caller's cell stays untouched.
  if (!IsValidCell(next)) return false;
  cell = next;
  return true;
}

bool AFXTableControl::GetNextSelectedCell(AFXCell& cell) const {
  // The given cell need not be selected, so a caller may unselect each cell as it walks.
  const auto it = cell.IsSet() ? selected_.upper_bound(cell) : selected_.begin();
  if (it == selected_.end()) return false;
  cell = *it;
  return true;
}

void AFXTableControl::ClickCell(const AFXCell& cell, unsigned flags) {
  // Ctrl is tested first and therefore wins over Shift. A Ctrl click on no cell keeps the
  // selection.
  if ((flags & MK_CONTROL) != 0) {
    if (!cell.IsSet()) return;
    CellIsSelected(cell) ? UnselectCell(cell) : SelectCell(cell);
    anchor_ = cell;
    return;
  }
  // The anchor stays, so several Shift clicks in a row all extend from the same cell. Without an
  // anchor the press counts as a plain click.
  if ((flags & MK_SHIFT) != 0 && anchor_.IsSet() && cell.IsSet()) {
    UnselectAllCells();
    SelectCellRange(anchor_, cell);
    return;
  }
  if (cell.IsSet() && CellIsSelected(cell)) return;
  UnselectAllCells();
  if (!cell.IsSet()) return;
  SelectCell(cell);
  anchor_ = cell;
}

void AFXTableControl::DragSelectCells(const AFXCell& anchor, const AFXCell& current) {
  // The block is built anew from the anchor each time, so it shrinks when the mouse moves back.
  UnselectAllCells();
  SelectCellRange(anchor, current);
}

bool AFXTableControl::IsCellCovered(const AFXCell& /*cell*/) const { return false; }

void AFXTableControl::SizeChanged(unsigned /*row*/, unsigned /*removed*/, unsigned /*inserted*/) {}

void AFXTableControl::GeometryChanged() {}

// --- Caret ---

void AFXTableControl::SetCaretCell(const AFXCell& cell) {
  // The cell (0, 0) is let through and takes the caret away.
  if (cell.IsSet() && !IsValidCell(cell)) return;
  caret_ = cell;
}

void AFXTableControl::MoveCaretBy(int rows, int cols) {
  if (GetRowCount() == 0 || GetColCount() == 0) return;
  // With no caret yet, the first arrow key only places it at (1, 1).
  AFXCell cell = caret_.IsSet() ? caret_ : AFXCell(1, 1);
  if (caret_.IsSet()) {
    // Calculated in signed numbers: from row 1 a step of -1 gives 0 and is clamped to 1, where an
    // unsigned row would wrap around.
    cell.row = static_cast<unsigned>(std::clamp(static_cast<int>(cell.row) + rows, 1, static_cast<int>(GetRowCount())));
    cell.col = static_cast<unsigned>(std::clamp(static_cast<int>(cell.col) + cols, 1, static_cast<int>(GetColCount())));
  }
  SetCaretCell(cell);
  ScrollCellIntoView(cell);
}

// --- Hit testing ---

bool AFXTableControl::GetCellHitBy(CPoint point, AFXCell& cell) const {
  // Reset first, so a caller may test the cell instead of the result, as OnLButtonDown does.
  cell = AFXCell();
  if (point.x < 0) return false;
  const unsigned row = RowAtOffset(point.y + scrollPos_);
  if (row == 0) return false;
  int left = 0;
  for (unsigned c = 1; c <= GetColCount(); ++c) {
    left += cols_[c - 1].width;
    // The right edge belongs to the next column: with widths of 64, x = 63 is in column 1 and x =
    // 64 in column 2.
    if (point.x < left) {
      cell = AFXCell(row, c);
      return true;
    }
  }
  return false;
}

bool AFXTableControl::GetLocalCellRect(const AFXCell& cell, CRect& rect) const {
  if (!IsValidCell(cell)) return false;
  rect = CellRect(cell);
  return true;
}

bool AFXTableControl::FetchIntersectingCells(const CRect& rect, AFXCell& topLeft, AFXCell& bottomRight) const {
  if (rect.IsRectEmpty() || GetRowCount() == 0 || GetColCount() == 0) return false;
  // From here on in content offsets, cut to the rows that exist, so both RowAtOffset calls below
  // find a row.
  const int top = std::max(rect.top + scrollPos_, 0);
  const int bottom = std::min(rect.bottom + scrollPos_, GetTableHeight());
  if (top >= bottom) return false;
  unsigned first = 0;
  unsigned last = 0;
  int left = 0;
  for (unsigned c = 1; c <= GetColCount(); ++c) {
    const int right = left + cols_[c - 1].width;
    // Columns of width 0 meet nothing, even when they lie inside the rectangle.
    if (right > rect.left && left < rect.right && right > left) {
      if (first == 0) first = c;
      last = c;
    }
    left = right;
  }
  if (first == 0) return false;
  topLeft = AFXCell(RowAtOffset(top), first);
  // The bottom is exclusive. With tops 0, 20, 50 and 70, a rectangle from 20 to 50 meets row 2
  // only, since offset 49 is still in it.
  bottomRight = AFXCell(RowAtOffset(bottom - 1), last);
  return true;
}

unsigned AFXTableControl::GetColumnBorderHitBy(CPoint point) const {
  int right = 0;
  for (unsigned c = 1; c <= GetColCount(); ++c) {
    right += cols_[c - 1].width;
    // A border at x = 64 is hit from 62 to 66, at any height of the client area. Where the zones
    // of narrow columns overlap, the leftmost column is taken.
    if (!cols_[c - 1].fixed && point.x >= right - kSizingSlop && point.x <= right + kSizingSlop) return c;
  }
  return 0;
}

// --- Refresh ---

void AFXTableControl::RefreshCell(const AFXCell& cell) { RefreshCellRange(cell, cell); }

void AFXTableControl::RefreshCellRange(const AFXCell& first, const AFXCell& last) {
  const AFXCell topLeft(std::min(first.row, last.row), std::min(first.col, last.col));
  const AFXCell bottomRight(std::max(first.row, last.row), std::max(first.col, last.col));
  // One corner outside the table drops the whole refresh; the range is not cut to fit.
  if (!IsValidCell(topLeft) || !IsValidCell(bottomRight)) return;
  const CRect a = CellRect(topLeft);
  const CRect b = CellRect(bottomRight);
  InvalidateRect(CRect(a.left, a.top, b.right, b.bottom), false);
}

// --- Scrolling ---

int AFXTableControl::GetVScrollRange() const { return std::max(GetTableHeight() - GetClientRect().Height(), 0); }

void AFXTableControl::SetVScrollPos(int pos) {
  pos = std::clamp(pos, 0, GetVScrollRange());
  // At either end of the range further scrolling changes nothing and so costs no repaint.
  if (pos == scrollPos_) return;
  scrollPos_ = pos;
  Invalidate(false);
  GeometryChanged();
}

// Unlike InvalidateLayout, this measures at once, because the scroll range depends on the new
// heights.
void AFXTableControl::AdjustVScrollRange() {
  std::fill(heights_.begin(), heights_.end(), kUnmeasured);
  layoutPending_ = true;
  UpdateVScrollRange();
}

void AFXTableControl::UpdateVScrollRange() {
  // Measures only the rows marked as unmeasured, or all of them after a change of font.
  EnsureLayout();
  scrollPos_ = std::clamp(scrollPos_, 0, GetVScrollRange());
  Invalidate(false);
  GeometryChanged();
}

void AFXTableControl::SetVScrollStep(int pixels) { scrollStep_ = std::max(pixels, 0); }

int AFXTableControl::GetVScrollStep() const { return scrollStep_ > 0 ? scrollStep_ : GetDefaultRowHeight(); }

void AFXTableControl::ScrollLines(int lines) { SetVScrollPos(scrollPos_ + lines * GetVScrollStep()); }

void AFXTableControl::ScrollCellIntoView(const AFXCell& cell) {
  if (cell.row < 1 || cell.row > GetRowCount()) return;
  // RowTop brings heights_ up to date for the next line.
  const int top = RowTop(cell.row);
  const int bottom = top + heights_[cell.row - 1];
  const int height = GetClientRect().Height();
  if (top < scrollPos_) {
    SetVScrollPos(top);
  } else if (bottom > scrollPos_ + height) {
    // With a client height of 100, a row from 250 to 280 scrolls to 180, which shows it at the
    // bottom edge. A row from 250 to 400 would give 300 and hide its top, so the smaller value,
    // 250, is taken.
    SetVScrollPos(std::min(top, bottom - height));
  }
}

// --- Data and drawing ---

std::optional<std::string> AFXTableControl::GetCellData(const AFXCell& /*cell*/) const { return std::nullopt; }

void AFXTableControl::SetCellData(const AFXCell& /*cell*/, std::optional<std::string> /*text*/) {}

void AFXTableControl::DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) {
  // Cells below the last row are never drawn as selected.
  const bool selected = !pastRows && CellIsSelected(cell);
  dc.FillSolidRect(rect, selected ? colors_.selectedBackground : colors_.background);
  // The empty space gets the background alone, without text or grid lines.
  if (pastRows) return;
  if (!IsCellCovered(cell)) {
    const std::optional<std::string> text = GetCellData(cell);
    if (text && !text->empty()) {
      dc.SelectObject(GetFont());
      dc.SetTextColor(selected ? colors_.selectedText : colors_.text);
      dc.SetBkMode(TRANSPARENT);
      const CRect inside(rect.left + margins_.left, rect.top + margins_.top, rect.right - margins_.right,
                         rect.bottom - margins_.bottom);
      dc.DrawText(*text, inside, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_SHOWNONLY);
    }
  }
  // Drawn after the text, so the lines stay visible over it.
  dc.FillSolidRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), colors_.gridLines);
  dc.FillSolidRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom - 1), colors_.gridLines);
}

void AFXTableControl::PaintRow(CDC& dc, unsigned row, int top, int height, bool pastRows, const CRect& clip) {
  // From the last column to the first, so that a text running over the cells to its right
  // is not painted over by them.
  int right = GetTableWidth();
  // The column number is unsigned: the loop ends when it reaches 0, and with no columns it does
  // not start.
  for (unsigned c = GetColCount(); c >= 1; --c) {
    const int left = right - cols_[c - 1].width;
    if (left < clip.right && right > clip.left && left < right) {
      // Puts back the font and colours a DrawCell override selects, so they do not carry over into
      // the next cell.
      const int saved = dc.SaveDC();
      DrawCell(dc, AFXCell(row, c), CRect(left, top, right, top + height), pastRows);
      dc.RestoreDC(saved);
    }
    right = left;
  }
}

void AFXTableControl::OnPaint(CDC& dc) {
  const CRect clip = CRect::Intersection(dc.GetClipBox(), GetClientRect());
  if (clip.IsRectEmpty()) return;
  AFXCell topLeft;
  AFXCell bottomRight;
  // Asks for the full table width, as only the rows matter here; PaintRow leaves out the columns
  // outside the clip.
  if (FetchIntersectingCells(CRect(0, clip.top, GetTableWidth(), clip.bottom), topLeft, bottomRight)) {
    for (unsigned r = topLeft.row; r <= bottomRight.row; ++r) {
      PaintRow(dc, r, RowTop(r) - scrollPos_, heights_[r - 1], false, clip);
    }
  }
  // The space below the last row, as rows of the default height.
  const int rowHeight = std::max(GetDefaultRowHeight(), 1);
  int top = GetTableHeight() - scrollPos_;
  unsigned row = GetRowCount() + 1;
  if (top < clip.top) {
    // Whole rows above the clip are skipped. With top 70, clip top 110 and a height of 18, 40 / 18
    // = 2 rows are skipped and painting starts at 106, with the row number moved on by 2.
    const int skipped = (clip.top - top) / rowHeight;
    top += skipped * rowHeight;
    row += static_cast<unsigned>(skipped);
  }
  for (; top < clip.bottom; top += rowHeight, ++row) PaintRow(dc, row, top, rowHeight, true, clip);
  const int width = GetTableWidth();
  if (width < clip.right)
    dc.FillSolidRect(CRect(std::max(width, clip.left), clip.top, clip.right, clip.bottom), colors_.background);
}

bool AFXTableControl::OnEraseBkgnd(CDC* /*dc*/) {
  return true;  // the cells and the space around them paint the whole client area
}

// --- Window messages ---

int AFXTableControl::OnCreate(const AFXCreateParams& params) {
  if (AFXControl::OnCreate(params) == -1) return -1;
  // InitDragDrop may have been called before the window existed; the mode it kept takes effect
  // here.
  if ((dragMode_ & kDropTarget) != 0) Register(this);
  return 0;
}

void AFXTableControl::OnDestroy() {
  Revoke();
  AFXControl::OnDestroy();
}

void AFXTableControl::OnSize(unsigned type, int cx, int cy) {
  AFXControl::OnSize(type, cx, cy);
  // A taller window has a smaller range: with rows of 700 pixels, growing from 500 to 650 brings
  // position 200 back to 50.
  scrollPos_ = std::clamp(scrollPos_, 0, GetVScrollRange());
  Invalidate(false);
  GeometryChanged();
}

void AFXTableControl::OnLButtonDown(unsigned flags, CPoint point) {
  SetFocus();
  // Borders are tested before cells, so a press there sizes the column and leaves selection and
  // caret alone.
  if (const unsigned col = GetColumnBorderHitBy(point)) {
    tracking_ = Tracking::kSizing;
    sizingCol_ = col;
    SetCapture();
    return;
  }
  AFXCell cell;
  GetCellHitBy(point, cell);
  if (cell.IsSet()) SetCaretCell(cell);
  // The drag is tried before ClickCell, which could change the selection to be dragged. StartDrag
  // is true only when something was dropped; otherwise the press goes on as a click.
  if (cell.IsSet() && CellIsSelected(cell) && IsDragEnabled() && StartDrag(point)) return;
  ClickCell(cell, flags);
  // A drag that did not start may already have taken the button's release.
  if (useDragSelect_ && cell.IsSet() && GetKeyState(VK_LBUTTON) < 0) {
    tracking_ = Tracking::kSelecting;
    // OnMouseMove compares with this cell, so nothing more is selected until the mouse reaches
    // another one.
    dragCell_ = cell;
    SetCapture();
  }
}

void AFXTableControl::OnMouseMove(unsigned flags, CPoint point) {
  if (tracking_ == Tracking::kNone) return;
  // The button was released without this window being told; the tracking ends here instead of
  // going on with no button held.
  if ((flags & MK_LBUTTON) == 0) {
    OnLButtonUp(flags, point);
    return;
  }
  if (tracking_ == Tracking::kSizing) {
    // At least one pixel, so the mouse cannot make a column vanish. With the left edge at 64, a
    // mouse at 150 gives a width of 86.
    SetColWidth(sizingCol_, std::max(point.x - GetColLeft(sizingCol_), 1));
    return;
  }
  // Selecting: past the top or bottom edge the rows scroll towards the mouse.
  const CRect client = GetClientRect();
  // Each mouse move outside scrolls by one step.
  if (point.y < 0) {
    ScrollLines(-1);
  } else if (point.y >= client.bottom) {
    ScrollLines(1);
  }
  // The point is pulled back to the nearest visible cell, so a mouse beyond the edges or below the
  // last row still extends the selection.
  const int bottom = std::min(client.bottom, GetTableHeight() - scrollPos_);
  const CPoint inside(std::clamp(point.x, 0, std::max(GetTableWidth() - 1, 0)),
                      std::clamp(point.y, 0, std::max(bottom - 1, 0)));
  AFXCell cell;
  if (GetCellHitBy(inside, cell) && cell != dragCell_) {
    dragCell_ = cell;
    DragSelectCells(anchor_.IsSet() ? anchor_ : cell, cell);
  }
}

void AFXTableControl::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/) {
  if (tracking_ == Tracking::kNone) return;
  tracking_ = Tracking::kNone;
  // Leaves the capture alone when another window has it by now.
  if (GetCapture() == this) ReleaseCapture();
}

bool AFXTableControl::OnMouseWheel(unsigned /*flags*/, int delta, CPoint /*screenPoint*/) {
  // A delta of 240 is two lines; a delta smaller than one notch still scrolls one.
  const int notches = std::max(std::abs(delta) / WHEEL_DELTA, 1);
  ScrollLines(delta > 0 ? -notches : notches);
  return true;
}

void AFXTableControl::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  // The number of scroll steps that fit in the client area, at least 1, so the page keys still
  // move in a very low window.
  const int page = std::max(GetClientRect().Height() / std::max(GetVScrollStep(), 1), 1);
  switch (key) {
    case VK_UP:
      MoveCaretBy(-1, 0);
      break;
    case VK_DOWN:
      MoveCaretBy(1, 0);
      break;
    case VK_LEFT:
      MoveCaretBy(0, -1);
      break;
    case VK_RIGHT:
      MoveCaretBy(0, 1);
      break;
    case VK_PRIOR:
      ScrollLines(-page);
      break;
    case VK_NEXT:
      ScrollLines(page);
      break;
    default:
      AFXControl::OnKeyDown(key, repeat, flags);
  }
}

// In a dialog, arrow keys and characters would otherwise be used for moving between the controls.
unsigned AFXTableControl::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

// --- Drag and drop ---

void AFXTableControl::InitDragDrop(unsigned mode) {
  dragMode_ = mode;
  dragEnabled_ = (mode & kDragSource) != 0;
  if ((mode & kDropTarget) != 0) {
    Register(this);
  } else {
    Revoke();
  }
}

void AFXTableControl::SetUseDragSelect(bool use) { useDragSelect_ = use; }

bool AFXTableControl::StartDrag(CPoint point) {
  AFXCell cell;
  if (!IsDragEnabled() || dragFormat_ == 0 || !GetCellHitBy(point, cell) || !CellIsSelected(cell)) return false;
  const std::string text = GetSelectionText();
  AFXGlobalBlock block = AFXGlobalBlock::Copy({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, 1);
  AFXDataSource source;
  if (!source.CacheGlobalData(dragFormat_, block)) {
    return false;
  }
  source.SetDragLabel(text);
  CRect start(point.x - 5, point.y - 5, point.x + 5, point.y + 5);
  // The drag loop compares this rectangle with the mouse position on the screen.
  ClientToScreen(&start);
  // A copy only: the cells dragged stay, so a drop over them cannot lose their text.
  SetDragging(true);
  const DROPEFFECT effect = source.DoDragDrop(DROPEFFECT_COPY, &start);
  SetDragging(false);
  // A drag that was cancelled or refused gives false, and OnLButtonDown then treats the press as a
  // click.
  return effect != DROPEFFECT_NONE;
}

// The position comes from dragPoint_, so DragOver and Drop store the point before they ask.
bool AFXTableControl::CanDropData(AFXDataObject* data) {
  AFXCell cell;
  return (dragMode_ & kDropTarget) != 0 && data != nullptr && dragFormat_ != 0 && data->IsDataAvailable(dragFormat_) &&
         GetCellHitBy(dragPoint_, cell);
}

void AFXTableControl::DrawInsertionPoint(CPoint /*point*/, int /*show*/) {}

int AFXTableControl::DropData(AFXDataObject* data, DROPEFFECT /*effect*/, CPoint point) {
  AFXCell cell;
  if (data == nullptr || !GetCellHitBy(point, cell)) return 0;
  const AFXGlobalBlock block(data->GetGlobalData(dragFormat_));
  if (!block) return 0;
  std::string text;
  if (const AFXGlobalLock lock(block.Get()); lock) {
    const auto* bytes = reinterpret_cast<const char*>(lock.GetBytes());
    text.assign(bytes, std::find(bytes, bytes + lock.GetSize(), '\0'));  // text blocks end with a zero byte
  }
  return PasteText(text, cell) ? 1 : 0;
}

bool AFXTableControl::DragOver(AFXDataObject* data, CPoint point) {
  dragPoint_ = point;
  const bool accepted = CanDropData(data);
  DrawInsertionPoint(point, accepted ? 1 : 0);
  return accepted;
}

void AFXTableControl::DragLeave() { DrawInsertionPoint(dragPoint_, 0); }

int AFXTableControl::Drop(AFXDataObject* data, DROPEFFECT effect, CPoint point) {
  // Drop does not rely on the last DragOver: it stores its own point, takes the mark away and asks
  // CanDropData again.
  dragPoint_ = point;
  DrawInsertionPoint(point, 0);
  return CanDropData(data) ? DropData(data, effect, point) : 0;
}

// --- Edit commands ---

void AFXTableControl::Cut() {
  if (!CanCopy()) return;
  Copy();
  Clear();
}

void AFXTableControl::Copy() { CopyRows(); }

void AFXTableControl::Paste() {
  if (CanPaste()) PasteRows();
}

void AFXTableControl::Clear() {
  // Walks a copy, so a SetCellData override that changes the selection does not upset the loop.
  const std::set<AFXCell> cells = selected_;
  for (const AFXCell& cell : cells) {
    SetCellData(cell, std::nullopt);
    RefreshCell(cell);
  }
}

std::string AFXTableControl::GetSelectionText() const {
  if (selected_.empty()) return std::string();
  // The columns of the whole selection, so that every line starts in the same column; the
  // unselected cells among them are empty.
  unsigned first = selected_.begin()->col;
  unsigned last = first;
  for (const AFXCell& cell : selected_) {
    first = std::min(first, cell.col);
    last = std::max(last, cell.col);
  }
  std::string text;
  unsigned row = 0;
  for (const AFXCell& cell : selected_) {
    // The set is ordered by row, so each row gives one line. Rows without selected cells give
    // none: cells from rows 1 and 3 are pasted into two adjacent rows.
    if (cell.row == row) continue;
    row = cell.row;
    if (!text.empty()) text += '\n';
    for (unsigned c = first; c <= last; ++c) {
      if (c > first) text += '\t';
      // With (1, 2) and (3, 4) selected, the columns run from 2 to 4: the first line holds its
      // text and two tabs, the second two tabs and its text.
      if (CellIsSelected(AFXCell(row, c))) text += GetCellData(AFXCell(row, c)).value_or(std::string());
    }
  }
  return text;
}

void AFXTableControl::CopyRows() {
  if (AnyCellSelected()) AFXClipboardSlot::Current().SetText(GetSelectionText());
}

void AFXTableControl::PasteRows() {
  const std::optional<std::string> text = AFXClipboardSlot::Current().GetText();
  AFXCell start = caret_;
  // Without a caret, pasting starts at the first selected cell in reading order; CanPaste allows
  // the same two cases.
  if (!start.IsSet() && !selected_.empty()) start = *selected_.begin();
  if (!text || !IsValidCell(start)) return;
  PasteText(*text, start);
}

bool AFXTableControl::PasteText(const std::string& text, const AFXCell& start) {
  bool pasted = false;
  const std::vector<std::vector<std::string>> lines = SplitCells(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    for (std::size_t j = 0; j < lines[i].size(); ++j) {
      const AFXCell target(start.row + static_cast<unsigned>(i), start.col + static_cast<unsigned>(j));
      // The table does not grow. Three lines of two cells pasted at (9, 3) into 10 rows and 4
      // columns fill rows 9 and 10, and the third line is dropped.
      if (!IsValidCell(target)) continue;
      // An empty piece is stored as an empty text and so overwrites what the cell held; Clear
      // stores no text at all.
      SetCellData(target, lines[i][j]);
      RefreshCell(target);
      pasted = true;
    }
  }
  return pasted;
}

bool AFXTableControl::CanCopy(AFXCmdUI* cmdUI) {
  const bool enabled = AnyCellSelected();
  // Menu updates pass an object to enable or disable; direct calls such as the one in Cut want
  // only the answer.
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

bool AFXTableControl::CanPaste(AFXCmdUI* cmdUI) {
  const bool enabled = (caret_.IsSet() || AnyCellSelected()) && AFXClipboardSlot::Current().GetText().has_value();
  if (cmdUI != nullptr) cmdUI->Enable(enabled);
  return enabled;
}

// --- Commands ---

void AFXTableControl::OnEditCopy() { Copy(); }
void AFXTableControl::OnEditCut() { Cut(); }
void AFXTableControl::OnEditPaste() { Paste(); }
void AFXTableControl::OnEditClear() { Clear(); }
void AFXTableControl::OnEditSelectAll() { SelectAllCells(); }
void AFXTableControl::OnUpdateEditCopy(AFXCmdUI* cmdUI) { CanCopy(cmdUI); }
void AFXTableControl::OnUpdateEditPaste(AFXCmdUI* cmdUI) { CanPaste(cmdUI); }
void AFXTableControl::OnUpdateEditClear(AFXCmdUI* cmdUI) { cmdUI->Enable(AnyCellSelected()); }

// Built once and shared by all tables, on top of the base control's map. The private handlers it
// names call the virtual operations, so a derived table that replaces Copy or Clear is reached
// without a map of its own. Cut shares copy's update handler, as both need a selection.
const AFXCommandMap* AFXTableControl::GetCommandMap() const {
  static const AFXCommandTable<AFXTableControl> table =
      AFXCommandTable<AFXTableControl>(AFXControl::GetCommandMap())
          .On(kCmdEditCopy, &AFXTableControl::OnEditCopy)
          .OnUpdate(kCmdEditCopy, &AFXTableControl::OnUpdateEditCopy)
          .On(kCmdEditCut, &AFXTableControl::OnEditCut)
          .OnUpdate(kCmdEditCut, &AFXTableControl::OnUpdateEditCopy)
          .On(kCmdEditPaste, &AFXTableControl::OnEditPaste)
          .OnUpdate(kCmdEditPaste, &AFXTableControl::OnUpdateEditPaste)
          .On(kCmdEditClear, &AFXTableControl::OnEditClear)
          .OnUpdate(kCmdEditClear, &AFXTableControl::OnUpdateEditClear)
          .On(kCmdEditSelectAll, &AFXTableControl::OnEditSelectAll);
  return &table;
}
