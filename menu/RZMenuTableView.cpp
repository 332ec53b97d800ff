// The menu table on screen: its columns and cells, the row selection by the row-number
// buttons, the keys that move the editor, and the tooltips of the pop-up, row-number and
// kind cells.
#include <algorithm>

#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"

namespace {

// Colours from the preferences are palette-relative.

}  // namespace

// --- Columns ---

void RZMenuTable::LayoutColumns(int clientWidth) {
  if (GetColCount() < kColCount) return;
  SetColWidth(kPopupCol, kPopupWidth);
  SetColWidth(kNumberCol, kNumberWidth);
  SetColWidth(kKindCol, kKindWidth);
  SetColWidth(kTextCol, std::max(clientWidth - kFixedWidth, 0));
}

void RZMenuTable::OnSize(unsigned type, int cx, int cy) {
  // The columns first, so that the rows are laid out once, for the new widths.
  LayoutColumns(cx);
  RZListTableBase::OnSize(type, cx, cy);
  tips_.Register(*this, popupCol, numberCol, kindCol);
}

// --- Drawing ---

void RZMenuTable::DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) {
  if (pastRows) {
    // The empty row's colour, which every row of the menu table has; asking the store for
    // a row past the table would grow it.
    dc.FillSolidRect(rect, RowData().backColor);
    return;
  }
  if (cell.col == popupCol) {
    dc.FillSolidRect(rect, AFXPreferredColor(kPrefWindowBackgroundColor));
    popupArrow.Draw(dc, CPoint(rect.left, rect.top + (rect.Height() - popupArrow.GetHeight()) / 2));
  } else if (cell.col == numberCol) {
    DrawRowNumberCell(dc, cell, rect);
  } else if (cell.col == kindCol) {
    DrawKindCell(dc, cell, rect);
    DrawGridLines(dc, rect);
  } else if (cell.col == textCol) {
    DrawTextCell(dc, cell, rect);
    DrawGridLines(dc, rect);
  }
}

void RZMenuTable::DrawGridLines(CDC& dc, const CRect& rect) {
  // The dots of the pattern in the grid colour, the gaps in the background colour.
  dc.SetTextColor(AFXPreferredColor(kPrefGridColor));
  dc.SetBkColor(AFXPreferredColor(kPrefBackgroundColor));
  dc.SelectObject(gridBrush);
  dc.PatBlt(rect.left, rect.bottom - 1, rect.Width(), 1);
  dc.PatBlt(rect.right - 1, rect.top, 1, rect.Height());
}

// --- Mouse ---

void RZMenuTable::OnLButtonDown(unsigned flags, CPoint point) {
  AFXCell cell;
  GetCellHitBy(point, cell);
  if (cell.IsSet() && cell.col == numberCol) {
    // A press on selected rows may drag them; the press is then done.
    if (CellIsSelected(cell) && IsDragEnabled() && StartDrag(point)) return;
    SelectRowsFromNumber(cell.row, flags);
  } else if (cell.IsSet() && cell.col == textCol && cell != GetEditorCell() && GetColumnBorderHitBy(point) == 0) {
    // The grid's click then moves the editor there, and gives it the focus.
    UnselectAllCells();
  }
  RZListTableBase::OnLButtonDown(flags, point);
}

void RZMenuTable::SelectRowsFromNumber(unsigned row, unsigned flags) {
  if ((flags & MK_SHIFT) == 0 || anchorRow_ == 0) anchorRow_ = row;
  CloseEditor();
  const unsigned lastCol = GetColCount();
  if ((flags & MK_CONTROL) != 0) {
    SelectCellRange(AFXCell(row, numberCol), AFXCell(row, lastCol));
    return;
  }
  UnselectAllCells();
  // Rows chosen downwards take their pop-up cells too, so that a click on one of their
  // arrows keeps them selected; rows chosen upwards do not.
  const unsigned firstCol = row >= anchorRow_ ? popupCol : numberCol;
  SelectCellRange(AFXCell(std::min(anchorRow_, row), firstCol), AFXCell(std::max(anchorRow_, row), lastCol));
  UpdateWindow();
}

// --- Keys ---

void RZMenuTable::OnChar(unsigned codePoint, unsigned repeat, unsigned flags) {
  const AFXCell editor = GetEditorCell();
  if (codePoint == '\t') {
    const bool backward = GetKeyState(VK_SHIFT) < 0;
    const bool atEdge = editor.IsSet() && editor.row == (backward ? 1 : GetRowCount());
    if (!atEdge) {
      backward ? MoveEditorUp() : MoveEditorDown();
      return;
    }
    // The table's first or last row: on to the window's previous or next control.
    if (CWnd* parent = GetParent()) {
      if (CWnd* next = parent->GetNextDlgTabItem(this, backward); next != nullptr && next != this) next->SetFocus();
    }
    return;
  }
  if (codePoint == '\r') {
    MoveEditorDown();
    return;
  }
  RZListTableBase::OnChar(codePoint, repeat, flags);
}

// --- Tooltips ---

bool RZMenuTable::OnNeedToolTipText(AFXToolTipRequest& request) {
  const unsigned row = tips_.GetKindToolRow(*this, request.id);
  if (row == 0) return RZListTableBase::OnNeedToolTipText(request);
  request.text = tips_.Cut(KindTipText(row));
  return !request.text.empty();
}

std::string RZMenuTable::KindTipText(unsigned row) {
  char kind = 0;
  if (!GetRowKind(row, kind)) return std::string();
  const RZMenuItem* item = GetRowItem(row);
  const unsigned id = RZRowToolTips::KindTipString(kind, item != nullptr ? item->GetIngredientLink() : 0);
  return id != 0 ? RZResources::Instance().LoadString(id) : std::string();
}

bool RZMenuTable::PreTranslateMessage(const AFXMessage& message) {
  tips_.Relay(message, *this);
  return RZListTableBase::PreTranslateMessage(message);
}
