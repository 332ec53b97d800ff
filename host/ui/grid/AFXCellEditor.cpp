/*
 * Runs the text field that floats over a grid cell and decides which keys it types, which walk the
 * fast-fill list and which go to the table. A typed character first enters the rich-edit text,
 * then FastFill looks the whole text up in the list and appends the rest of the entry found. The
 * list is kept as a window handle and looked up at each use, so every step copes with having none.
 * The table learns of cell moves by messages and of lost focus by EditorLostFocus.
 */
#include "host/ui/grid/AFXCellEditor.h"

#include <algorithm>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/grid/AFXEditTableControl.h"
#include "host/ui/grid/AFXFastFillList.h"
#include "host/ui/text/RZText.h"

void AFXCellEditor::Load(const std::string& text, bool selectAll) {
  ShowFastFillList(false);
  SetText(text);
  loadedText_ = GetText();
  const int length = GetTextLength();
  SetSel(selectAll ? 0 : length, length);
}

void AFXCellEditor::Move(const CRect& rect) {
  MoveWindow(rect);
  const AFXFastFillList* list = GetFastFillList();
  // Showing a visible list again recomputes its place, so it follows the editor; a hidden one
  // stays hidden.
  if (list != nullptr && (list->GetStyle() & WS_VISIBLE) != 0) ShowFastFillList(true);
}

void AFXCellEditor::Hide() {
  ShowFastFillList(false);
  ShowWindow(SW_HIDE);
}

void AFXCellEditor::Close() {
  SetFastFillList(nullptr);
  SetText(std::string());
  loadedText_.clear();
  Hide();
}

// --- Fast fill ---

void AFXCellEditor::SetFastFillList(AFXFastFillList* list) {
  // The old list is hidden while fastFill_ still names it; afterwards it could no longer be
  // reached from here.
  ShowFastFillList(false);
  fastFill_ = list != nullptr ? list->GetSafeHwnd() : 0;
}

AFXFastFillList* AFXCellEditor::GetFastFillList() const {
  return dynamic_cast<AFXFastFillList*>(CWnd::FromHandle(fastFill_));
}

void AFXCellEditor::ShowFastFillList(bool show) {
  AFXFastFillList* list = GetFastFillList();
  if (list == nullptr) return;
  if (!show) {
    list->ShowWindow(SW_HIDE);
    return;
  }
  // Just below the editor, in the coordinates of the list's parent.
  CPoint at(0, GetClientRect().Height());
  ClientToScreen(&at);
  if (const CWnd* parent = list->GetParent()) parent->ScreenToClient(&at);
  // Only the position changes; the list keeps its size.
  list->MoveWindow(CRect(at, list->GetWindowRect().Size()));
  list->ShowWindow(SW_SHOW);
}

void AFXCellEditor::FastFill() {
  AFXFastFillList* list = GetFastFillList();
  if (list == nullptr) return;
  int start = 0;
  int end = 0;
  GetSel(start, end);
  const int length = GetTextLength();
  // Completes only a non-empty text with the caret at its end and nothing selected; -1 searches
  // from the first entry.
  const int found = length > 0 && start == end && end == length ? list->FindString(-1, GetText()) : LB_ERR;
  if (found == LB_ERR) {
    ShowFastFillList(false);
    return;
  }
  list->SetCurSel(found);
  list->SetTopIndex(found);
  const std::string entry = list->GetText(found);
  // The length counts characters while substr counts bytes, hence the conversion. With "Cr" typed
  // and the entry "Crème", "ème" is added and selected from position 2 to the end.
  const std::string rest = entry.substr(RZCharOffset(entry, static_cast<std::size_t>(length)));
  if (!rest.empty()) {
    ReplaceSel(rest);
    SetSel(length, -1);
  }
  ShowFastFillList(true);
}

void AFXCellEditor::StepFastFill(int step) {
  AFXFastFillList* list = GetFastFillList();
  if (list == nullptr || list->GetCount() == 0) return;
  const int current = list->GetCurSel();
  // The walk stops at both ends: in a list of 3, stepping down from index 2 stays at 2. With
  // nothing selected, either arrow starts at the first entry.
  const int next = current == LB_ERR ? 0 : std::clamp(current + step, 0, list->GetCount() - 1);
  list->SetCurSel(next);
  SetSel(0, -1);
  ReplaceSel(list->GetText(next));
  SetSel(0, -1);
}

void AFXCellEditor::TakeFastFillChoice() {
  AFXFastFillList* list = GetFastFillList();
  if (list == nullptr || list->GetCurSel() == LB_ERR) return;
  SetSel(0, -1);
  ReplaceSel(list->GetText(list->GetCurSel()));
  ShowFastFillList(false);
  // A click may have moved the focus to the list, so the editor takes it back.
  SetFocus();
}

// --- Keys and focus ---

AFXEditTableControl* AFXCellEditor::GetTable() const { return dynamic_cast<AFXEditTableControl*>(GetParent()); }

void AFXCellEditor::OnChar(unsigned codePoint, unsigned repeat, unsigned flags) {
  const AFXFastFillList* list = GetFastFillList();
  // The first Escape only puts the list away; the next one reaches the table.
  if (codePoint == 0x1B && list != nullptr && (list->GetStyle() & WS_VISIBLE) != 0) {
    ShowFastFillList(false);
    return;
  }
  if (codePoint == '\t' || codePoint == '\r' || codePoint == '\n' || codePoint == 0x1B) {
    // Moving between cells is the table's business.
    if (CWnd* table = GetParent()) table->SendMessage(AFXMessage::Char(codePoint, repeat));
    return;
  }
  // The character must be in the text before FastFill reads it.
  RZRichEdit::OnChar(codePoint, repeat, flags);
  if (codePoint >= 0x20 && codePoint != 0x7F) {
    FastFill();
  } else {
    ShowFastFillList(false);  // a deletion completes nothing
  }
}

void AFXCellEditor::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (key != VK_UP && key != VK_DOWN) {
    RZRichEdit::OnKeyDown(key, repeat, flags);
    return;
  }
  const AFXFastFillList* list = GetFastFillList();
  if (list != nullptr && (list->GetStyle() & WS_VISIBLE) != 0) {
    StepFastFill(key == VK_DOWN ? 1 : -1);
  } else if (CWnd* table = GetParent()) {
    table->SendMessage(AFXMessage::KeyDown(key, repeat));
  }
}

void AFXCellEditor::OnKillFocus(CWnd* newWindow) {
  RZRichEdit::OnKillFocus(newWindow);
  if (AFXEditTableControl* table = GetTable()) table->EditorLostFocus(newWindow);
}

// Without these flags a surrounding dialog would use Tab, Return and Escape for itself before
// OnChar could see them.
unsigned AFXCellEditor::OnGetDlgCode() { return RZRichEdit::OnGetDlgCode() | DLGC_WANTALLKEYS | DLGC_WANTTAB; }
