// The meal-plan table on screen: its columns and cells, the selection of whole rows with
// the rows under them, the mouse and keys, and the tooltips of the pop-up, row-number and
// kind cells.
#include <algorithm>

#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZDateFormat.h"
#include "plan/RZListTable.h"

namespace {

constexpr const char* kTimeFormat = "%#I:%M%p";

}  // namespace

// --- Columns ---

void RZListTable::LayoutColumns(int clientWidth) {
  if (GetColCount() < kColCount) return;
  SetColWidth(kPopupCol, kPopupWidth);
  SetColWidth(kNumberCol, kNumberWidth);
  SetColWidth(kTimeCol, kTimeWidth);
  SetColWidth(kKindCol, kKindWidth);
  SetColWidth(kTextCol, std::max(clientWidth - kFixedWidth, 0));
  SetColWidth(kServingsCol, kServingsWidth);
}

void RZListTable::OnSize(unsigned type, int cx, int cy) {
  // The columns first, so that the rows are laid out once, for the new widths.
  LayoutColumns(cx);
  RZListTableBase::OnSize(type, cx, cy);
  tips_.Register(*this, popupCol, numberCol, kindCol);
}

// --- Drawing ---

void RZListTable::DrawCell(CDC& dc, const AFXCell& cell, const CRect& rect, bool pastRows) {
  if (pastRows) {
    dc.FillSolidRect(rect, AFXPreferredColor(kPrefWindowBackgroundColor));
    return;
  }
  if (cell.col == popupCol) {
    dc.FillSolidRect(rect, AFXPreferredColor(kPrefWindowBackgroundColor));
    popupArrow.Draw(dc, CPoint(rect.left, rect.top + (rect.Height() - popupArrow.GetHeight()) / 2));
    return;
  }
  if (cell.col == numberCol) {
    DrawRowNumberCell(dc, cell, rect);
    DrawGridLines(dc, cell, rect);
    return;
  }
  const RowData& row = GetRow(cell.row);
  const bool itemRow = IsItemRowLevel(row.level);
  if (itemRow && cell.col == kindCol) {
    DrawKindCell(dc, cell, rect);
  } else if (itemRow && cell.col == textCol) {
    DrawTextCell(dc, cell, rect);
  } else {
    dc.FillSolidRect(rect, CellIsSelected(cell) ? row.selBackColor : row.backColor);
  }
  dc.SelectObject(row.font);
  dc.SetTextColor(row.textColor);
  dc.SetBkMode(TRANSPARENT);
  const unsigned centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  if (row.level == kDayRowLevel && cell.col == textCol) {
    // A long title runs on over the cells to its right.
    CRect inside = rect;
    inside.left += GetCellMargins().left;
    dc.DrawText(row.text, inside, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX);
  } else if (row.level == kMealRowLevel) {
    auto* meal = dynamic_cast<RZMenu*>(row.object.Get());
    if (cell.col == kTimeCol && row.dateOrTime != -1)
      dc.DrawText(RZFormatDate(row.dateOrTime, kTimeFormat), rect, centred);
    if (cell.col == textCol) dc.DrawText(row.text, rect, centred | DT_NOPREFIX);
    if (cell.col == kServingsCol && meal != nullptr) dc.DrawText(std::to_string(meal->GetServings()), rect, centred);
  } else if (itemRow && cell.col == kServingsCol && row.kind[0] == kRecipeLine) {
    const RZMenuItem* item = GetRowItem(cell.row);
    const auto* meal = item != nullptr ? dynamic_cast<const RZMenu*>(item->GetParent()) : nullptr;
    if (item != nullptr) {
      const int divisor = item->GetPortionDivisor();
      const int portions = divisor != -1 ? divisor : meal != nullptr ? meal->GetServings() : 0;
      dc.DrawText(std::to_string(portions), rect, centred);
    }
  }
  DrawGridLines(dc, cell, rect);
}

void RZListTable::DrawGridLines(CDC& dc, const AFXCell& cell, const CRect& rect) {
  const std::int32_t level = GetRow(cell.row).level;
  // The dots of the pattern in the grid colour, the gaps in the background colour.
  dc.SetTextColor(AFXPreferredColor(kPrefGridColor));
  dc.SetBkColor(AFXPreferredColor(kPrefBackgroundColor));
  dc.SelectObject(gridBrush);
  if (cell.row > 1) dc.PatBlt(rect.left, rect.top, rect.Width(), 1);
  dc.PatBlt(rect.left, rect.bottom - 1, rect.Width(), 1);
  if (cell.col == kServingsCol || (cell.col != textCol && level != kDayRowLevel)) {
    dc.PatBlt(rect.right - 1, rect.top, 1, rect.Height());
  }
}

// --- Selection ---

void RZListTable::SelectRow(unsigned row, bool select) {
  if (row == 0 || row > GetRowCount()) return;
  const unsigned end = GetRowSpanEnd(row);
  for (unsigned r = row; r < end; ++r) RZListTableBase::SelectRow(r, select);
}

bool RZListTable::GetNextSelectedRow(AFXCell& cell) { return NextRowNotUnder(cell, true); }

bool RZListTable::GetNextRow(AFXCell& cell) { return NextRowNotUnder(cell, false); }

bool RZListTable::NextRowNotUnder(AFXCell& cell, bool selectedOnly) {
  const unsigned from = cell.row;
  AFXCell at = cell;
  while (selectedOnly ? RZListTableBase::GetNextSelectedRow(at) : RZListTableBase::GetNextRow(at)) {
    if (from == 0 || !IsRowUnder(at.row, from)) {
      cell = at;
      return true;
    }
  }
  return false;
}

void RZListTable::DragSelectCells(const AFXCell& anchor, const AFXCell& current) {
  CloseEditor();
  UnselectAllCells();
  const auto [first, last] = CommonLevelRows(anchor.row, current.row);
  for (unsigned row = first; row <= last && row != 0; ++row) SelectRow(row, true);
}

std::pair<unsigned, unsigned> RZListTable::CommonLevelRows(unsigned anchor, unsigned row) {
  // Each row with the rows above it that it lies under, nearest first.
  const auto chain = [this](unsigned r) {
    std::vector<unsigned> rows{r};
    for (unsigned up = r; up > 1;) {
      --up;
      if (IsRowUnder(rows.back(), up)) rows.push_back(up);
    }
    return rows;
  };
  const auto parentOf = [this](unsigned r) -> const RZRTCObject* {
    const RowData& record = GetRow(r);
    return record.IsEmptyRow() ? record.object.Get() : record.object ? record.object->GetParent() : nullptr;
  };
  for (unsigned a : chain(anchor)) {
    for (unsigned b : chain(row)) {
      if (parentOf(a) == parentOf(b)) return {std::min(a, b), std::max(a, b)};
    }
  }
  return {std::min(anchor, row), std::max(anchor, row)};
}

void RZListTable::SelectFromNumber(unsigned row, unsigned flags) {
  if ((flags & MK_CONTROL) != 0) {
    const bool select = !CellIsSelected(AFXCell(row, numberCol));
    SelectRow(row, select);
    AFXCell first;
    anchor_ = select ? AFXCell(row, numberCol) : GetNextSelectedRow(first) ? AFXCell(first.row, numberCol) : AFXCell();
    return;
  }
  UnselectAllCells();
  if ((flags & MK_SHIFT) != 0 && anchor_.IsSet() && anchor_.row <= GetRowCount()) {
    const auto [first, last] = CommonLevelRows(anchor_.row, row);
    for (unsigned r = first; r <= last; ++r) SelectRow(r, true);
    return;
  }
  SelectRow(row, true);
  anchor_ = AFXCell(row, numberCol);
}

// --- Mouse and keys ---

void RZListTable::OnLButtonDown(unsigned flags, CPoint point) {
  SetFocus();
  AFXCell cell;
  GetCellHitBy(point, cell);
  if (cell.IsSet() && cell.col == numberCol) {
    CloseEditor();
    SetCaretCell(cell);
    if (CellIsSelected(cell)) {
      // A press on selected rows may drag them; only when it does not is the selection changed.
      if (IsDragEnabled() && StartDrag(point)) return;
      SelectFromNumber(cell.row, flags);
      // The drag was tried already: the grid's own press only tracks the selection.
      const bool drag = IsDragEnabled();
      EnableDrag(false);
      RZListTableBase::OnLButtonDown(flags, point);
      EnableDrag(drag);
      return;
    }
    SelectFromNumber(cell.row, flags);
  } else if (cell.IsSet() && cell.col != popupCol && cell.col != kindCol && cell != GetEditorCell() &&
             GetColumnBorderHitBy(point) == 0) {
    UnselectAllCells();
    SetCaretCell(AFXCell());
    // Moving the pressed mouse selects the rows from this one on.
    SetSelectionAnchor(cell);
  }
  RZListTableBase::OnLButtonDown(flags, point);
}

void RZListTable::OnChar(unsigned codePoint, unsigned repeat, unsigned flags) {
  if (codePoint != '\r' && codePoint != '\t') {
    RZListTableBase::OnChar(codePoint, repeat, flags);
    return;
  }
  // Return goes on to the next editable cell, as Tab does. What was typed is committed
  // first: writing into a new-item row adds a row, and the next cell is one of the rows as
  // they are then.
  UpdateEditorCell();
  AFXCell next = GetEditorCell().IsSet() ? GetEditorCell() : GetCaretCell();
  const bool backward = codePoint == '\t' && GetKeyState(VK_SHIFT) < 0;
  if (GetNextEditableCell(next, backward)) MoveEditor(next, true);
}

// --- Tooltips ---

bool RZListTable::OnNeedToolTipText(AFXToolTipRequest& request) {
  const unsigned row = tips_.GetKindToolRow(*this, request.id);
  if (row == 0) return RZListTableBase::OnNeedToolTipText(request);
  request.text = tips_.Cut(KindTipText(row));
  return !request.text.empty();
}

std::string RZListTable::KindTipText(unsigned row) {
  const RowData& record = GetRow(row);
  unsigned id = 0;
  if (record.level == kDayRowLevel) {
    id = kStrDayTip;
  } else if (record.level == kMealRowLevel) {
    id = kStrMealTip;
  } else if (IsItemRowLevel(record.level)) {
    const RZMenuItem* item = GetRowItem(row);
    id = RZRowToolTips::KindTipString(record.kind[0], item != nullptr ? item->GetIngredientLink() : 0);
  }
  return id != 0 ? RZResources::Instance().LoadString(id) : std::string();
}

bool RZListTable::PreTranslateMessage(const AFXMessage& message) {
  tips_.Relay(message, *this);
  return RZListTableBase::PreTranslateMessage(message);
}
