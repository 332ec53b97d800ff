// The menu table on screen: its columns and cells, the row selection by the row-number
// buttons, the keys that move the editor, and the tooltips of the pop-up, row-number and
// kind cells.
#include <algorithm>

#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"

namespace {

// Colours from the preferences are palette-relative.
constexpr COLORREF kPaletteRelative = 0x02000000u;

COLORREF PrefColor(RZPrefID id) { return RZPreferences::Instance().GetColor(id) | kPaletteRelative; }

// The text cut to `limit` characters (not bytes: the texts are UTF-8).
std::string CutToChars(std::string text, std::size_t limit) {
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    if (chars == limit) {
      text.resize(i);
      break;
    }
    ++chars;
  }
  return text;
}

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
  RegisterTools();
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
    dc.FillSolidRect(rect, PrefColor(kPrefWindowBackgroundColor));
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
  dc.SetTextColor(PrefColor(kPrefGridColor));
  dc.SetBkColor(PrefColor(kPrefBackgroundColor));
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

void RZMenuTable::RegisterTools() {
  toolTip_.RemoveAllTools();
  toolIds_.clear();
  kindToolRects_.clear();
  const RZPreferences& prefs = RZPreferences::Instance();
  toolTip_.Activate(prefs.GetInteger(kPrefTooltipsOff) == 0);
  toolTip_.SetDelayTime(static_cast<int>(prefs.GetInteger(kPrefTooltipDelay)));
  if (GetColCount() < kColCount) return;
  const CRect client = GetClientRect();
  AFXCell top;
  if (!GetCellHitBy(CPoint(GetColLeft(numberCol), 0), top)) return;
  const RZResources& resources = RZResources::Instance();
  const std::string popupTip = CutToChars(resources.LoadString(kStrPopupTip), kMaxTipChars);
  const std::string numberTip = CutToChars(resources.LoadString(kStrNumberTip), kMaxTipChars);
  for (unsigned k = 0, row = top.row; k < kMaxToolRows && row <= GetRowCount(); ++k, ++row) {
    CRect popup;
    CRect number;
    CRect kind;
    GetLocalCellRect(AFXCell(row, popupCol), popup);
    if (popup.top >= client.bottom) break;
    GetLocalCellRect(AFXCell(row, numberCol), number);
    GetLocalCellRect(AFXCell(row, kindCol), kind);
    toolTip_.AddTool(this, kFirstPopupTool + k, popup, popupTip);
    toolTip_.AddTool(this, kFirstNumberTool + k, number, numberTip);
    toolTip_.AddTool(this, kFirstKindTool + k, kind);
    toolIds_.insert(toolIds_.end(), {kFirstPopupTool + k, kFirstNumberTool + k, kFirstKindTool + k});
    kindToolRects_.push_back(kind);
  }
}

bool RZMenuTable::OnNeedToolTipText(AFXToolTipRequest& request) {
  if (request.id < kFirstKindTool || request.id - kFirstKindTool >= kindToolRects_.size()) {
    return RZListTableBase::OnNeedToolTipText(request);
  }
  // The row under the tool now: the rows may have scrolled since the tools were placed.
  AFXCell cell;
  if (!GetCellHitBy(kindToolRects_[request.id - kFirstKindTool].CenterPoint(), cell)) return false;
  request.text = CutToChars(KindTipText(cell.row), kMaxTipChars);
  return !request.text.empty();
}

std::string RZMenuTable::KindTipText(unsigned row) {
  char kind = 0;
  if (!GetRowKind(row, kind)) return std::string();
  unsigned id = 0;
  switch (kind) {
    case 'I': {
      const RZMenuItem* item = GetRowItem(row);
      const int link = item != nullptr ? item->GetIngredientLink() : 0;
      id = link == 0 ? kStrIngredientTip : link == kNutritionRemoved ? kStrRemovedIngredientTip : kStrLinkedIngredientTip;
      break;
    }
    case 'R': id = kStrRecipeTip; break;
    case 'S': id = kStrSubtitleTip; break;
    case 'T': id = kStrTextTip; break;
    default: return std::string();
  }
  return RZResources::Instance().LoadString(id);
}

bool RZMenuTable::PreTranslateMessage(const AFXMessage& message) {
  switch (message.kind) {
    case AFXMsg::kMouseMove:
    case AFXMsg::kLButtonDown:
    case AFXMsg::kLButtonUp:
    case AFXMsg::kRButtonDown:
    case AFXMsg::kRButtonUp:
    case AFXMsg::kMButtonDown:
    case AFXMsg::kMButtonUp: {
      // The message's point belongs to the window it is for: the table or its editor.
      CWnd* target = AFXEventQueue::Instance().GetInputTarget();
      toolTip_.RelayEvent(message, target != nullptr ? target : this);
      break;
    }
    default:
      break;
  }
  return RZListTableBase::PreTranslateMessage(message);
}
