// The table base's editor (moving it, committing what was typed and settling the line's
// kind) and its mouse: the row menu, double clicks on recipe and ingredient lines, the wheel.
#include "host/model/RZPreferences.h"
#include "host/model/RZVerbs.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/RZIngredientFFListBox.h"
#include "table/RZListTableBase.h"

// --- The editor ---

void RZListTableBase::MoveEditor(const AFXCell& cell, bool selectAll) {
  UpdateEditorCell();
  if (!cell.IsSet()) {
    // What the closing committed is undone like any other typing.
    AddMoveUndo(cell);
    HideEditor();
    SetEditorCell(AFXCell());
    return;
  }
  AFXCellEditor* editor = GetCellEditor();
  if (editor == nullptr || !IsValidCell(cell) || !IsEditableCell(cell)) return;
  editor->SetFastFillList(nullptr);
  AddMoveUndo(cell);
  HideEditor();
  SetEditorCell(cell);
  SetCaretCell(cell);
  LoadEditor(selectAll);
  ShowEditor();
  // Ingredient names are offered while an ingredient's text is typed, and on a new line
  // when new lines become ingredients.
  char kind = 0;
  const bool known = GetRowKind(cell.row, kind);
  const char newKind = static_cast<char>(RZPreferences::Instance().GetInteger(kPrefDefaultItemType));
  OfferIngredientList(cell.col == textCol && known &&
                      (kind == kIngredientLine || (kind == 0 && newKind == kIngredientLine)));
}

void RZListTableBase::MoveEditorDown() {
  const AFXCell from = GetEditorCell().IsSet() ? GetEditorCell() : GetCaretCell();
  if (from.IsSet()) GoToRow(from.row + 1, true);
}

void RZListTableBase::MoveEditorUp() {
  const AFXCell from = GetEditorCell().IsSet() ? GetEditorCell() : GetCaretCell();
  if (from.IsSet() && from.row > 1) GoToRow(from.row - 1, true);
}

void RZListTableBase::UpdateEditorCell() {
  const AFXCell cell = GetEditorCell();
  AFXCellEditor* editor = GetCellEditor();
  if (!cell.IsSet() || editor == nullptr) return;
  // The kind settled below and the quantity asked belong to the typing's undo step.
  NoteRowBeforeCommit(cell.row);
  if (editor->GetModify()) {
    std::string text = editor->GetText();
    editor->SetModify(false);
    SetCellData(cell, std::move(text));
    InvalidateRowHeight(cell.row);
    RefreshCell(cell);
  }

  // The kind of the edited line follows its text.
  const AFXCell kindCell(cell.row, kindCol);
  const RZMenuItem* item = GetRowItem(cell.row);
  if (item == nullptr || item->GetText().empty()) {
    SetCellData(kindCell, std::nullopt);
    return;
  }
  char kind = 0;
  if (!GetRowKind(cell.row, kind) || kind != 0) return;
  const char newKind = static_cast<char>(RZPreferences::Instance().GetInteger(kPrefDefaultItemType));
  if (newKind == 0) return;
  SetCellData(kindCell, std::string(1, newKind));
  // A new ingredient is asked for its quantity at once, while the person is at the table.
  const CWnd* focus = GetFocus();
  const bool atTable = focus != nullptr && (focus == this || focus == editor || focus == ingredientList);
  if (newKind == kIngredientLine && atTable && !IsReplayingEditorMove()) EditQuantityOfRow(cell.row, false);
}

// --- The row menu ---

void RZListTableBase::TrackRowMenu(CPoint screenPoint) {
  CMenu* rowMenu = contextMenu.GetSubMenu(0);
  if (rowMenu == nullptr) return;
  popupMenu = rowMenu;
  rowMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, this);
  popupMenu = nullptr;
}

// --- Mouse ---

void RZListTableBase::OnLButtonDown(unsigned flags, CPoint point) {
  AFXCell cell;
  GetCellHitBy(point, cell);
  if (cell.IsSet()) SetCaretCell(cell);
  if (!cell.IsSet() || cell.col != popupCol) {
    RZMenuPropTable::OnLButtonDown(flags, point);
    return;
  }
  CloseEditor();
  if (!CellIsSelected(cell)) UnselectAllCells();
  CRect rect;
  if (GetLocalCellRect(cell, rect) && rect.PtInRect(point)) {
    CPoint at(rect.right, rect.top);
    ClientToScreen(&at);
    TrackRowMenu(at);
  }
}

void RZListTableBase::OnRButtonDown(unsigned /*flags*/, CPoint point) {
  AFXCell cell;
  GetCellHitBy(point, cell);
  if (cell.IsSet()) SetCaretCell(cell);
  CloseEditor();
  if (!cell.IsSet() || !CellIsSelected(cell)) UnselectAllCells();
  if (CMenu* rowMenu = contextMenu.GetSubMenu(0)) {
    for (unsigned i = 0; i < rowMenu->GetMenuItemCount(); ++i) rowMenu->CheckMenuItem(i, MF_BYPOSITION | MF_UNCHECKED);
  }
  CPoint at = point;
  ClientToScreen(&at);
  TrackRowMenu(at);
}

void RZListTableBase::OnLButtonDblClk(unsigned flags, CPoint point) {
  AFXCell cell;
  if (GetCellHitBy(point, cell) && IsItemRowLevel(GetRow(cell.row).level)) {
    char kind = 0;
    GetRowKind(cell.row, kind);
    if (kind == kRecipeLine && ResolveEmbeddedRecipe(cell.row)) {
      GetRowItem(cell.row)->GetEmbeddedRecipe().Execute(this, vOpen, 0, nullptr, 1);
      return;
    }
    if (kind == kIngredientLine) EditQuantityOfRow(cell.row, true);
  }
  RZMenuPropTable::OnLButtonDblClk(flags, point);
}

bool RZListTableBase::OnMouseWheel(unsigned /*flags*/, int delta, CPoint /*screenPoint*/) {
  ScrollLines(delta > 0 ? -1 : 1);
  return true;
}
