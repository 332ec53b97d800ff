/*
 * Edits a grid in place with a single child editor that is moved from cell to cell. The shared
 * state is editorCell_, the cell being edited, and the editor's own visibility and modified flag.
 * Clicks, Tab, Return, arrows and typed characters lead to MoveEditor, which commits the old cell,
 * hides the editor, renames the editor cell, loads its text and shows the editor again. Row
 * heights follow the editor's text while it is visible and the stored text otherwise, so each of
 * these steps invalidates the row concerned.
 */
#include "host/ui/grid/AFXEditTableControl.h"

#include <algorithm>

#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/grid/AFXFastFillList.h"
#include "host/ui/paint/CDC.h"

AFXEditTableControl::AFXEditTableControl() = default;

AFXEditTableControl::~AFXEditTableControl() = default;

bool AFXEditTableControl::IsEditorVisible() const {
  return editor_ != nullptr && editor_->IsWindow() && (editor_->GetStyle() & WS_VISIBLE) != 0;
}

// --- Moving and committing ---

void AFXEditTableControl::MoveEditor(const AFXCell& cell, bool selectAll) {
  // The commit comes first, while editorCell_ still names the cell that was typed in. It happens
  // even if the target is then refused.
  UpdateEditorCell();
  if (!cell.IsSet()) {
    // Must precede the reset below, because HideEditor remeasures and redraws the cell in
    // editorCell_.
    HideEditor();
    editorCell_ = AFXCell();
    return;
  }
  if (editor_ == nullptr || !IsValidCell(cell) || !IsEditableCell(cell)) return;
  // The hook runs before the list is detached, so a list attached in it would be dropped by the
  // next line.
  BeforeEditorMove(cell);
  editor_->SetFastFillList(nullptr);
  HideEditor();
  editorCell_ = cell;
  SetCaretCell(cell);
  LoadEditor(selectAll);
  ShowEditor();
}

void AFXEditTableControl::MoveEditorDown() {
  const AFXCell from = editorCell_.IsSet() ? editorCell_ : GetCaretCell();
  // On the last row, say 5 of 5, the target row 6 is not valid, so MoveEditor is not called and
  // nothing is committed.
  const AFXCell to(from.row + 1, from.col);
  if (from.IsSet() && IsValidCell(to)) MoveEditor(to, true);
}

void AFXEditTableControl::MoveEditorUp() {
  const AFXCell from = editorCell_.IsSet() ? editorCell_ : GetCaretCell();
  // Rows are unsigned and start at 1; going up from row 1 would give row 0, which means no cell.
  if (from.IsSet() && from.row > 1) MoveEditor(AFXCell(from.row - 1, from.col), true);
}

void AFXEditTableControl::UpdateEditorCell() {
  if (!editorCell_.IsSet() || editor_ == nullptr || !editor_->GetModify()) return;
  const AFXCell cell = editorCell_;
  std::string text = editor_->GetText();
  // The flag is cleared before SetCellData, so a call that leads back here finds nothing to
  // commit. The copied cell keeps the refresh on the committed row even if editorCell_ changes
  // meanwhile.
  editor_->SetModify(false);
  SetCellData(cell, std::move(text));
  InvalidateRowHeight(cell.row);
  RefreshCell(cell);
}

void AFXEditTableControl::LoadEditor(bool selectAll) {
  if (editor_ == nullptr || !editorCell_.IsSet()) return;
  // The limit is set before the text, since columns may differ and the loaded text is cut to it. A
  // cell without data loads as empty.
  editor_->LimitText(GetColTextLimit(editorCell_.col));
  editor_->Load(GetCellData(editorCell_).value_or(std::string()), selectAll);
  // Loading sends no change notice; a row that shows the editor measures its new text.
  if (IsEditorVisible()) InvalidateRowHeight(editorCell_.row);
}

bool AFXEditTableControl::IsEditableCell(const AFXCell& cell) const { return IsValidCell(cell); }

bool AFXEditTableControl::GetNextEditableCell(AFXCell& cell, bool backward) const {
  // Walks a copy, so `cell` is untouched when nothing is found. Going back in a table of 3
  // columns, (2, 1) is followed by (1, 3).
  AFXCell at = cell;
  for (;;) {
    if (!backward) {
      if (!GetNextCell(at)) return false;
    } else if (!at.IsSet()) {
      at = AFXCell(GetRowCount(), GetColCount());
    } else if (at.col > 1) {
      --at.col;
    } else if (at.row > 1) {
      at = AFXCell(at.row - 1, GetColCount());
    } else {
      return false;
    }
    // Also ends the backward walk in an empty table, where the starting cell has row or column 0.
    if (!IsValidCell(at)) return false;
    if (IsEditableCell(at)) {
      cell = at;
      return true;
    }
  }
}

void AFXEditTableControl::BeforeEditorMove(const AFXCell& /*to*/) {}

// --- The steps of a move ---

void AFXEditTableControl::HideEditor() {
  if (editor_ == nullptr) return;
  CWnd* focus = GetFocus();
  // Focus and visibility are read before hiding, which changes them. The table takes the focus
  // only if the editor or its list had it, and only after the hide, so that OnSetFocus does not
  // hand it straight back.
  const bool focused = focus != nullptr && (focus == editor_ || focus == editor_->GetFastFillList());
  const bool wasVisible = IsEditorVisible();
  editor_->Hide();
  if (focused) SetFocus();
  // The row measured the editor's text; it measures its own again.
  if (wasVisible) InvalidateRowHeight(editorCell_.row);
  RefreshCell(editorCell_);
}

void AFXEditTableControl::PlaceEditor() {
  CRect rect;
  if (editor_ == nullptr || !GetLocalCellRect(editorCell_, rect)) return;
  const CRect& m = GetCellMargins();
  // The margins are four insets, not a rectangle: a cell from 100 to 180 with left and right
  // margins of 2 gives an editor from 102 to 178.
  editor_->Move(CRect(rect.left + m.left, rect.top + m.top, rect.right - m.right, rect.bottom - m.bottom));
}

void AFXEditTableControl::ShowEditor() {
  if (editor_ == nullptr || !IsValidCell(editorCell_)) return;
  // Scrolling changes where the cell lies, so it comes before placing.
  ScrollCellIntoView(editorCell_);
  PlaceEditor();
  editor_->ShowWindow(SW_SHOW);
  editor_->SetFocus();
  InvalidateRowHeight(editorCell_.row);  // the row now measures the editor's text
  RefreshCell(editorCell_);
}

// --- Row heights ---

int AFXEditTableControl::CalcRowHeight(unsigned row) const {
  const CRect& m = GetCellMargins();
  CDC measure;
  measure.SelectObject(GetFont());
  int tallest = 0;
  for (unsigned c = 1; c <= GetColCount(); ++c) {
    const int width = GetColWidth(c) - m.left - m.right;
    // A column no wider than its margins leaves no room to wrap text in and does not count.
    if (width <= 0) continue;
    const AFXCell cell(row, c);
    const std::string text =
        cell == editorCell_ && IsEditorVisible() ? editor_->GetText() : GetCellData(cell).value_or(std::string());
    if (text.empty()) continue;
    // DT_CALCRECT draws nothing but changes the box, so each cell gets a fresh one.
    CRect box(0, 0, width, 0);
    tallest = std::max(tallest, measure.DrawText(text, box, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX));
  }
  // The base height is the minimum. With margins of 1 above and below, texts 16 and 32 high ask
  // for 34.
  return std::max(tallest + m.top + m.bottom, AFXTableControl::CalcRowHeight(row));
}

void AFXEditTableControl::EditorTextChanged() {
  if (editorCell_.IsSet()) InvalidateRowHeight(editorCell_.row);
}

// --- Edit commands ---

namespace {

bool HasSelection(const AFXCellEditor& editor) {
  int start = 0;
  int end = 0;
  editor.GetSel(start, end);
  return start != end;
}

}  // namespace

void AFXEditTableControl::Copy() {
  if (IsEditorVisible() && HasSelection(*editor_)) {
    editor_->Copy();
    return;
  }
  AFXTableControl::Copy();
}

void AFXEditTableControl::Paste() {
  // Needs no selection, unlike Copy and Clear, because text can be inserted at the caret.
  if (IsEditorVisible() && editor_->CanPaste()) {
    editor_->Paste();
    return;
  }
  AFXTableControl::Paste();
}

void AFXEditTableControl::Clear() {
  if (IsEditorVisible() && HasSelection(*editor_)) {
    editor_->Clear();
    return;
  }
  AFXTableControl::Clear();
}

bool AFXEditTableControl::CanCopy(AFXCmdUI* cmdUI) {
  // Tests the same condition as Copy, so the command's state matches what it will act on.
  if (!IsEditorVisible() || !HasSelection(*editor_)) return AFXTableControl::CanCopy(cmdUI);
  if (cmdUI != nullptr) cmdUI->Enable(true);
  return true;
}

bool AFXEditTableControl::CanPaste(AFXCmdUI* cmdUI) {
  if (!IsEditorVisible() || !editor_->CanPaste()) return AFXTableControl::CanPaste(cmdUI);
  if (cmdUI != nullptr) cmdUI->Enable(true);
  return true;
}

// --- The grid's hooks ---

void AFXEditTableControl::ClickCell(const AFXCell& cell, unsigned /*flags*/) {
  // In an editable table a click edits; selecting is for drag selection and the derived
  // table's own clicks.
  if (cell.IsSet() && IsEditableCell(cell)) {
    // A click in the cell already being edited neither commits nor reloads, so the typing goes on.
    if (cell != editorCell_) MoveEditor(cell, false);
    return;
  }
  MoveEditor(AFXCell(), false);
}

void AFXEditTableControl::DragSelectCells(const AFXCell& anchor, const AFXCell& current) {
  // Closing commits the typed text before the selection starts.
  MoveEditor(AFXCell(), false);
  AFXTableControl::DragSelectCells(anchor, current);
}

bool AFXEditTableControl::IsCellCovered(const AFXCell& cell) const { return cell == editorCell_ && IsEditorVisible(); }

void AFXEditTableControl::SizeChanged(unsigned row, unsigned removed, unsigned inserted) {
  if (!editorCell_.IsSet()) return;
  // With the editor at (5, 2), taking out row 3 moves it to (4, 2); replacing row 5 itself gives
  // (0, 0), and the edit ends without a commit.
  const AFXCell moved = editorCell_.Shifted(row, removed, inserted);
  if (IsValidCell(moved)) {
    editorCell_ = moved;
    return;
  }
  // The edited cell went with its row: what was typed there has nowhere to go.
  HideEditor();
  // HideEditor had to run first: Close hides the editor too, but does not give the focus back to
  // the table.
  if (editor_ != nullptr) editor_->Close();
  editorCell_ = AFXCell();
}

void AFXEditTableControl::GeometryChanged() {
  if (editorCell_.IsSet()) PlaceEditor();
}

// --- Window messages ---

std::unique_ptr<AFXCellEditor> AFXEditTableControl::CreateEditor() { return std::make_unique<AFXCellEditor>(); }

int AFXEditTableControl::OnCreate(const AFXCreateParams& params) {
  if (AFXTableControl::OnCreate(params) == -1) return -1;
  std::unique_ptr<AFXCellEditor> editor = CreateEditor();
  if (editor == nullptr) return -1;
  // An editor that CreateEditor gave its own font keeps it; others take the table's.
  if (!editor->HasOwnFont()) editor->SetFont(GetFont(), false);
  // The style lacks WS_VISIBLE and the rectangle is empty: the editor stays hidden until
  // ShowEditor places it.
  editor_ = CreateChild(std::move(editor), AFXCreateParams{"RichEdit", "", ES_MULTILINE, CRect(), kEditorId});
  return editor_ != nullptr ? 0 : -1;
}

void AFXEditTableControl::OnDestroy() {
  // The editor goes with the table's children; nothing may reach it afterwards.
  editor_ = nullptr;
  editorCell_ = AFXCell();
  AFXTableControl::OnDestroy();
}

// When the focus comes from the editor itself it stays here; otherwise the table could not take it
// while the editor is open.
void AFXEditTableControl::OnSetFocus(CWnd* oldWindow) {
  AFXTableControl::OnSetFocus(oldWindow);
  // Typing goes to the open editor, also when the table is reached with Tab.
  if (IsEditorVisible() && oldWindow != editor_) editor_->SetFocus();
}

void AFXEditTableControl::OnLButtonDblClk(unsigned /*flags*/, CPoint point) {
  AFXCell cell;
  if (GetCellHitBy(point, cell) && IsEditableCell(cell)) MoveEditor(cell, true);
}

void AFXEditTableControl::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (editorCell_.IsSet() && key == VK_DOWN) {
    MoveEditorDown();
  } else if (editorCell_.IsSet() && key == VK_UP) {
    MoveEditorUp();
  } else {
    AFXTableControl::OnKeyDown(key, repeat, flags);
  }
}

void AFXEditTableControl::OnChar(unsigned codePoint, unsigned repeat, unsigned flags) {
  switch (codePoint) {
    case '\t': {
      AFXCell next = editorCell_.IsSet() ? editorCell_ : GetCaretCell();
      // A negative GetKeyState means Shift is down. With neither an editor cell nor a caret, the
      // search starts at the first cell, or at the last going back.
      if (GetNextEditableCell(next, GetKeyState(VK_SHIFT) < 0)) MoveEditor(next, true);
      return;
    }
    case '\r':
    case '\n':
      MoveEditorDown();
      return;
    case 0x1B:
      // Typed text reaches the cell only through UpdateEditorCell, so reloading brings back the
      // last committed text; the editor stays open.
      if (editorCell_.IsSet()) LoadEditor(true);
      return;
    default:
      break;
  }
  // Characters that reach the table while it edits belong to the editor; a character typed
  // with no editor open starts editing the caret cell.
  const AFXCell caret = GetCaretCell();
  if (!IsEditorVisible() && codePoint >= 0x20 && codePoint != 0x7F && IsValidCell(caret) && IsEditableCell(caret)) {
    // The old text is loaded fully selected, so the character sent below replaces it.
    MoveEditor(caret, true);
  }
  if (IsEditorVisible()) {
    editor_->SendMessage(AFXMessage::Char(codePoint, repeat));
    return;
  }
  AFXTableControl::OnChar(codePoint, repeat, flags);
}

bool AFXEditTableControl::OnCommand(unsigned id, int code, CWnd* control) {
  if (editor_ != nullptr && control != nullptr) {
    // The editor's notifications are the table's own business.
    if (control == editor_) {
      if (code == EN_CHANGE) EditorTextChanged();
      // True ends the handling here, so the editor's other notifications do not reach the base
      // class either.
      return true;
    }
    if (control == editor_->GetFastFillList()) {
      if (code == LBN_SELCHANGE || code == LBN_DBLCLK) editor_->TakeFastFillChoice();
      return true;
    }
  }
  return AFXTableControl::OnCommand(id, code, control);
}

void AFXEditTableControl::EditorLostFocus(CWnd* newWindow) {
  // Moving between the table, the editor and its list does not leave the edit, and a null window
  // names no control that took over.
  if (editor_ == nullptr || newWindow == nullptr || newWindow == this || newWindow == editor_ ||
      newWindow == editor_->GetFastFillList()) {
    return;
  }
  if (newWindow->GetTopLevelParent() != GetTopLevelParent()) return;
  // Only commits; the editor stays open over its cell.
  UpdateEditorCell();
}
