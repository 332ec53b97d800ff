// The table base's drawing of the columns both tables have: the kind icon, the row-number
// button and the text of a line.
#include <string>

#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/paint/CDC.h"
#include "table/RZListTableBase.h"

namespace {

// The picture of a line's kind; 0 for none.
int KindIcon(char kind, const RZMenuItem* item) {
  switch (kind) {
    case kIngredientLine: {
      const int link = item != nullptr ? item->GetIngredientLink() : 0;
      if (link == 0) return RZListTableBase::kIngredientIcon;
      return link == kNutritionRemoved ? RZListTableBase::kRemovedIngredientIcon
                                       : RZListTableBase::kLinkedIngredientIcon;
    }
    case kRecipeLine: return RZListTableBase::kRecipeIcon;
    case kSubtitleLine: return RZListTableBase::kSubtitleIcon;
    case kTextLine: return RZListTableBase::kTextIcon;
    default: return 0;
  }
}

}  // namespace

void RZListTableBase::DrawKindCell(CDC& dc, const AFXCell& cell, const CRect& rect) {
  const RowData& row = GetRow(cell.row);
  dc.FillSolidRect(rect, CellIsSelected(cell) ? row.selBackColor : row.backColor);
  char kind = 0;
  GetRowKind(cell.row, kind);
  const auto icon = icons.find(KindIcon(kind, GetRowItem(cell.row)));
  if (icon == icons.end() || !icon->second.IsValid()) return;
  const AfxCanvas& picture = icon->second;
  const int left = rect.left + (rect.Width() - picture.GetWidth()) / 2;
  const int top = rect.top + (rect.Height() - picture.GetHeight()) / 2;
  picture.Draw(dc, CPoint(left, top));
  dc.ExcludeClipRect(CRect(left, top, left + picture.GetWidth(), top + picture.GetHeight()));
}

void RZListTableBase::DrawRowNumberCell(CDC& dc, const AFXCell& cell, const CRect& rect) {
  const RZPreferences& prefs = RZPreferences::Instance();
  const bool selected = CellIsSelected(cell);
  const COLORREF light = AFXPreferredColor(kPrefFrameLightColor);
  const COLORREF highlight = AFXPreferredColor(kPrefFrameHighlightColor);
  const COLORREF shadow = AFXPreferredColor(kPrefFrameShadowColor);
  const COLORREF dark = AFXPreferredColor(kPrefFrameDarkShadowColor);
  CRect inner = rect;
  inner.DeflateRect(1, 1);
  CRect text = rect;
  text.DeflateRect(2, 2);
  if (!selected) {
    // A raised button: light at the top left, dark at the bottom right.
    dc.FillSolidRect(rect, AFXPreferredColor(kPrefButtonColor));
    dc.Draw3dRect(rect, light, dark);
    dc.Draw3dRect(inner, highlight, shadow);
  } else {
    // Pressed: the frame reversed and the text pushed in by one pixel.
    dc.FillSolidRect(rect, AFXPreferredColor(kPrefPressedColor));
    dc.Draw3dRect(rect, dark, light);
    dc.Draw3dRect(inner, shadow, highlight);
    text.left += 1;
    text.top += 1;
  }
  dc.SelectObject(CFont(prefs.GetFont(kPrefDisplayFont)));
  dc.SetTextColor(RGB(0, 0, 0));
  dc.SetBkMode(TRANSPARENT);
  dc.DrawText(std::to_string(cell.row), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void RZListTableBase::DrawTextCell(CDC& dc, const AFXCell& cell, const CRect& rect) {
  const RowData& row = GetRow(cell.row);
  dc.FillSolidRect(rect, CellIsSelected(cell) ? row.selBackColor : row.backColor);
  if (cell == GetEditorCell() && IsEditorVisible()) return;
  std::string text = GetCellData(cell).value_or(std::string());
  char kind = 0;
  const RZMenuItem* item = GetRowItem(cell.row);
  if (cell.col == textCol && item != nullptr && GetRowKind(cell.row, kind) && kind == kRecipeLine) {
    // A menu on its own (not a meal of a day) shows the portions of each recipe.
    const auto* menu = dynamic_cast<const RZMenu*>(item->GetParent());
    if (menu != nullptr && menu->GetParent() == nullptr) {
      const int divisor = item->GetPortionDivisor();
      text += " (" + std::to_string(divisor != -1 ? divisor : menu->GetServings()) + ")";
    }
  }
  const CRect& m = GetCellMargins();
  const CRect inside(rect.left + m.left, rect.top + m.top, rect.right - m.right, rect.bottom - m.bottom);
  dc.SelectObject(row.font);
  dc.SetTextColor(row.textColor);
  dc.SetBkMode(TRANSPARENT);
  // The cell is as tall as all of its text: only what shows of it is laid out.
  dc.DrawText(text, inside, DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX | DT_SHOWNONLY);
}
