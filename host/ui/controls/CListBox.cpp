/*
 * Shows text rows from a scroll position and turns mouse, wheel and key input into a selection.
 * The rows and the selected index live in the item list; the control itself holds only the top
 * row, which painting, hit testing and scrolling share. Calls from the program go through
 * SetCurSel, which scrolls the row into view silently, while user input goes on to notify the
 * parent if the style asks for it. Row height is measured from the font whenever it is needed, so
 * no stored layout has to be updated.
 */
#include "host/ui/controls/CListBox.h"

#include <algorithm>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr int kRowPadding = 2;

}  // namespace

int CListBox::AddString(const std::string& text) { return InsertString(-1, text); }

int CListBox::InsertString(int index, const std::string& text) {
  const int inserted = rows_.Insert(index, text);
  if (inserted != LB_ERR) Invalidate();
  return inserted;
}

int CListBox::DeleteString(int index) {
  const int left = rows_.Delete(index);
  if (left == LB_ERR) return LB_ERR;
  // Keeps the top row on an existing one: with 5 rows and top 4, deleting one leaves 4 rows and
  // top 3. The inner max makes it 0 for an empty list, where clamp would otherwise get an upper
  // bound below its lower one.
  top_ = std::clamp(top_, 0, std::max(GetCount() - 1, 0));
  Invalidate();
  return left;
}

void CListBox::ResetContent() {
  rows_.Clear();
  top_ = 0;
  Invalidate();
}

int CListBox::FindString(int start, const std::string& prefix) const { return rows_.Find(start, prefix, false); }

int CListBox::FindStringExact(int start, const std::string& text) const { return rows_.Find(start, text, true); }

std::string CListBox::GetText(int index) const { return rows_.GetText(index); }

int CListBox::GetTextLen(int index) const {
  return index >= 0 && index < GetCount() ? static_cast<int>(rows_.GetText(index).size()) : LB_ERR;
}

int CListBox::SetCurSel(int index) {
  const int selected = rows_.Select(index);
  // A removed or refused selection is negative and leaves the scroll position alone.
  if (selected >= 0) EnsureVisible(selected);
  Invalidate();
  return selected;
}

int CListBox::SelectString(int start, const std::string& prefix) {
  const int found = FindString(start, prefix);
  if (found != LB_ERR) SetCurSel(found);
  return found;
}

int CListBox::GetItemHeight() const {
  // A separate device context lets the font be measured outside painting, for instance during a
  // mouse click.
  CDC measure;
  measure.SelectObject(GetFont());
  return measure.GetTextMetrics().tmHeight + kRowPadding;
}

// The 2 is the one-pixel border above and below: a height of 100 with 18-pixel rows gives 98 / 18
// = 5 whole rows. At least 1 is returned, or EnsureVisible would scroll a list lower than one row
// past the wanted row.
int CListBox::VisibleRows() const { return std::max(1, (GetClientRect().Height() - 2) / GetItemHeight()); }

void CListBox::SetTopIndex(int index) {
  // Lets even the last row stand at the top, whereas SetVScrollPos stops once the last page is
  // full: with 10 rows and 4 visible, 9 is accepted here but becomes 6 there.
  top_ = std::clamp(index, 0, std::max(GetCount() - 1, 0));
  Invalidate();
}

int CListBox::GetVScrollRange() const { return std::max(0, GetCount() - VisibleRows()); }

void CListBox::SetVScrollPos(int pos) { SetTopIndex(std::clamp(pos, 0, GetVScrollRange())); }

void CListBox::EnsureVisible(int index) {
  if (index < top_) {
    top_ = index;
  } else if (index >= top_ + VisibleRows()) {
    // Scrolls just far enough to make the row the last whole one: with 5 visible rows, index 7
    // gives top 3, showing rows 3 to 7.
    top_ = index - VisibleRows() + 1;
  }
}

CRect CListBox::GetItemRect(int index) const {
  const int h = GetItemHeight();
  const CRect client = GetClientRect();
  // The 1 skips the border. Rows above the top row get negative positions, and the index is not
  // checked.
  const int top = 1 + (index - top_) * h;
  return CRect(client.left + 1, top, client.right - 1, top + h);
}

int CListBox::ItemFromPoint(CPoint point) const {
  // The border line needs its own test: at y = 0 the division below would round -1 / height to 0
  // and report the top row.
  if (!GetClientRect().PtInRect(point) || point.y < 1) return LB_ERR;
  const int index = top_ + (point.y - 1) / GetItemHeight();
  return index < GetCount() ? index : LB_ERR;
}

void CListBox::SelectByUser(int index) {
  // Also catches the indexes the keys produce in an empty list, such as 0 for Home and -1 for End.
  if (index < 0 || index >= GetCount()) return;
  // Compared before SetCurSel overwrites the old selection. Pressing Up on the first row therefore
  // sends nothing.
  const bool changed = index != GetCurSel();
  SetCurSel(index);
  if (changed && (GetStyle() & LBS_NOTIFY)) NotifyParent(LBN_SELCHANGE);
}

void CListBox::OnLButtonDown(unsigned, CPoint point) {
  SetFocus();
  const int index = ItemFromPoint(point);
  if (index == LB_ERR) return;
  SetCurSel(index);
  // A click notifies even on the selected row, as the lists expect to start a drag there.
  if (GetStyle() & LBS_NOTIFY) NotifyParent(LBN_SELCHANGE);
}

void CListBox::OnLButtonDblClk(unsigned, CPoint point) {
  if (ItemFromPoint(point) != LB_ERR && (GetStyle() & LBS_NOTIFY)) NotifyParent(LBN_DBLCLK);
}

void CListBox::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (GetStyle() & LBS_WANTKEYBOARDINPUT) {
    // With no selection the owner is told row 0.
    const unsigned caret = GetCurSel() < 0 ? 0u : static_cast<unsigned>(GetCurSel());
    const long answer = CWnd::SendTo(GetOwner(), AFXMessage::VKeyToItem(key, caret, this));
    if (answer == -2) return;
    if (answer >= 0) {
      // A row past the end selects nothing, but the key still counts as handled. Only -1 among the
      // listed answers reaches the switch below.
      SelectByUser(static_cast<int>(answer));
      return;
    }
  }
  const int last = GetCount() - 1;
  const int current = GetCurSel();
  switch (key) {
    case VK_UP: SelectByUser(std::max(current - 1, 0)); break;
    // With no selection, current is -1, so Down and Up both go to row 0.
    case VK_DOWN: SelectByUser(std::min(current + 1, last)); break;
    case VK_HOME: SelectByUser(0); break;
    case VK_END: SelectByUser(last); break;
    case VK_PRIOR: SelectByUser(std::max(current - VisibleRows(), 0)); break;
    case VK_NEXT: SelectByUser(std::min(current + VisibleRows(), last)); break;
    default: AFXControl::OnKeyDown(key, repeat, flags);
  }
}

bool CListBox::OnMouseWheel(unsigned, int delta, CPoint) {
  // Three rows for each whole wheel step, and a positive delta scrolls towards the start: 240 is
  // two steps, so the top row drops by 6.
  SetVScrollPos(top_ - delta / WHEEL_DELTA * 3);
  return true;
}

// Asks the dialog to leave arrows and characters to the list instead of using them to move the
// focus.
unsigned CListBox::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void CListBox::OnPaint(CDC& dc) {
  const CRect client = GetClientRect();
  dc.SetTextColor(AFXControlLook::FieldText());
  const CBrush ground = AskColors(dc, CTLCOLOR_LISTBOX, CBrush(AFXControlLook::FieldBackground()));
  // Read back after AskColors, since the parent may have replaced the colour set above. The
  // disabled colour overrides either one.
  const COLORREF text = IsWindowEnabled() ? dc.GetTextColor() : AFXControlLook::DisabledText();
  dc.FillRect(client, ground);
  if (GetStyle() & WS_BORDER) AFXControlLook::DrawSunken(dc, client);
  dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  CRect inside = client;
  inside.DeflateRect(1, 1);
  // Keeps a partly visible last row and long texts off the border.
  dc.IntersectClipRect(inside);
  for (int i = top_; i < GetCount(); ++i) {
    const CRect row = GetItemRect(i);
    if (row.top >= client.bottom) break;
    const bool selected = i == GetCurSel();
    if (selected) dc.FillSolidRect(row, AFXControlLook::SelectionBackground());
    dc.SetTextColor(selected ? AFXControlLook::SelectionText() : text);
    CRect textRect = row;
    textRect.left += 3;
    // Rows are data, so an ampersand is drawn as it is and does not underline the next letter.
    dc.DrawText(rows_.GetText(i), textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}
