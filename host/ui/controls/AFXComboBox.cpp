/*
 * A drop-down list whose own window grows to show the open list and shrinks back to the field.
 * Entries and selection live in items_, and the methods here add repainting. Mouse, arrow keys and
 * typed characters all go through ChooseByUser, which alone notifies the parent; SetCurSel and
 * SelectString change the selection silently. ShowDropDown keeps dropped_, the window height and
 * the mouse capture in step, so the list must be opened and closed through it.
 */
#include "host/ui/controls/AFXComboBox.h"

#include <algorithm>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr int kArrowWidth = 16;

}  // namespace

int AFXComboBox::AddString(const std::string& text) { return InsertString(-1, text); }

// An index of -1 is what AddString passes to add an entry. Nothing is repainted when the insertion
// fails with CB_ERR.
int AFXComboBox::InsertString(int index, const std::string& text) {
  const int inserted = items_.Insert(index, text);
  if (inserted != CB_ERR) Invalidate();
  return inserted;
}

int AFXComboBox::DeleteString(int index) {
  const int left = items_.Delete(index);
  if (left != CB_ERR) Invalidate();
  return left;
}

void AFXComboBox::ResetContent() {
  items_.Clear();
  Invalidate();
}

std::string AFXComboBox::GetLBText(int index) const { return items_.GetText(index); }

int AFXComboBox::FindString(int start, const std::string& text) const { return items_.Find(start, text, false); }

int AFXComboBox::FindStringExact(int start, const std::string& text) const { return items_.Find(start, text, true); }

int AFXComboBox::SetCurSel(int index) {
  const int selected = items_.Select(index);
  Invalidate();
  return selected;
}

int AFXComboBox::SelectString(int start, const std::string& text) {
  const int found = FindString(start, text);
  if (found != CB_ERR) SetCurSel(found);
  return found;
}

int AFXComboBox::OnCreate(const AFXCreateParams& params) {
  if (AFXControl::OnCreate(params) == -1) return -1;
  // The height given at creation is that of the open control. Created 200 high with a field of 22,
  // the window shrinks to 22 at once and returns to 200 when dropped; a smaller height than the
  // field's is raised to it.
  droppedHeight_ = std::max(params.rect.Height(), GetFieldHeight());
  Resize(GetFieldHeight());
  return 0;
}

// Changes only the bottom edge. The rectangle is converted to the parent's coordinates first, as
// MoveWindow expects for a child.
void AFXComboBox::Resize(int height) {
  CRect r = GetWindowRect();
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&r);
  r.bottom = r.top + height;
  MoveWindow(r);
}

void AFXComboBox::ShowDropDown(bool show) {
  if (dropped_ == show) return;
  dropped_ = show;
  Resize(show ? droppedHeight_ : GetFieldHeight());
  if (show) {
    // With the capture, clicks outside the window arrive here too, and OnLButtonDown closes the
    // list on them. It is released only if still held, so that another window's capture is not
    // taken away.
    SetCapture();
  } else if (GetCapture() == this) {
    ReleaseCapture();
  }
  Invalidate();
}

// Measured afresh from the current font at each call. Painting and hit testing both use it, so
// their rows agree: a text height of 14 gives rows of 16 and a field of 22.
int AFXComboBox::ItemHeight() const {
  CDC measure;
  measure.SelectObject(GetFont());
  return measure.GetTextMetrics().tmHeight + 2;
}

int AFXComboBox::GetFieldHeight() const { return ItemHeight() + 6; }

void AFXComboBox::ChooseByUser(int index) {
  // The range check lets callers pass computed indexes unchecked: in an empty list, End gives -1
  // and Home gives 0, and both are dropped. Choosing the selected entry again sends no
  // notification.
  if (index < 0 || index >= GetCount() || index == GetCurSel()) return;
  SetCurSel(index);
  NotifyParent(CBN_SELCHANGE);
}

void AFXComboBox::OnLButtonDown(unsigned, CPoint point) {
  if (!IsWindowEnabled()) return;
  if (!dropped_) {
    SetFocus();
    ShowDropDown(true);
    return;
  }
  const int listTop = GetFieldHeight();
  if (point.y >= listTop && GetClientRect().PtInRect(point)) {
    // The 1 is the list's frame line, as in OnPaint. With a field of 22 and rows of 16, a click at
    // y = 55 gives 32 / 16 = 2, the third entry. On the frame line itself, -1 / 16 rounds to 0,
    // the first entry.
    const int index = (point.y - listTop - 1) / ItemHeight();
    // Closed before the choice is made, so that the parent hears of the change when the control is
    // back to field size and the capture is released. A click below the last entry just closes the
    // list.
    ShowDropDown(false);
    ChooseByUser(index);
  } else {
    ShowDropDown(false);
  }
}

void AFXComboBox::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  switch (key) {
    case VK_UP: ChooseByUser(std::max(GetCurSel() - 1, 0)); break;
    case VK_DOWN: ChooseByUser(std::min(GetCurSel() + 1, GetCount() - 1)); break;
    case VK_HOME: ChooseByUser(0); break;
    case VK_END: ChooseByUser(GetCount() - 1); break;
    case VK_ESCAPE:
    case VK_RETURN:
      // An open list uses up Escape and Return to close itself, without touching the selection.
      // With the list closed, both go on to the base class.
      if (dropped_) {
        ShowDropDown(false);
        break;
      }
      AFXControl::OnKeyDown(key, repeat, flags);
      break;
    default: AFXControl::OnKeyDown(key, repeat, flags);
  }
}

void AFXComboBox::OnChar(unsigned codePoint, unsigned repeat, unsigned flags) {
  // Takes the printable ASCII characters 0x21 to 0x7E; space and the rest go to the base class. A
  // character that matches no entry is still used up.
  if (TypeAheadEnabled() && codePoint > 0x20 && codePoint < 0x7F) {
    const int found = FindString(GetCurSel(), std::string(1, static_cast<char>(codePoint)));
    if (found != CB_ERR) ChooseByUser(found);
    return;
  }
  AFXControl::OnChar(codePoint, repeat, flags);
}

void AFXComboBox::OnKillFocus(CWnd* newWindow) {
  // A list left open would keep the mouse capture after the focus has gone.
  ShowDropDown(false);
  AFXControl::OnKillFocus(newWindow);
}

// Asks the dialog to leave arrow keys and characters to this control, which OnKeyDown and OnChar
// rely on.
unsigned AFXComboBox::OnGetDlgCode() { return DLGC_WANTARROWS | DLGC_WANTCHARS; }

void AFXComboBox::OnPaint(CDC& dc) {
  const CRect client = GetClientRect();
  // The field is the top strip of the window, not the whole client area, so it looks the same
  // whether the list is open or closed.
  const CRect field(client.left, client.top, client.right, client.top + GetFieldHeight());
  dc.SetTextColor(list_.GetTextColor());
  const CBrush ground = AskColors(dc, CTLCOLOR_EDIT, CBrush(AFXControlLook::FieldBackground()));
  dc.FillRect(field, ground);
  AFXControlLook::DrawSunken(dc, field);
  // The arrow button at the right end.
  CRect arrow(field.right - kArrowWidth - 2, field.top + 2, field.right - 2, field.bottom - 2);
  dc.FillSolidRect(arrow, dropped_ ? AFXControlLook::ButtonPressed() : AFXControlLook::ButtonFace());
  dropped_ ? AFXControlLook::DrawSunken(dc, arrow) : AFXControlLook::DrawRaised(dc, arrow);
  const CPoint c = arrow.CenterPoint();
  // Four rows of 7, 5, 3 and 1 pixels, each one lower than the last, make a triangle pointing
  // down.
  for (int row = 0; row < 4; ++row) {
    dc.FillSolidRect(CRect(c.x - 3 + row, c.y - 2 + row, c.x + 4 - row, c.y - 1 + row),
                     IsWindowEnabled() ? RGB(0, 0, 0) : AFXControlLook::DisabledText());
  }
  dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  if (!IsWindowEnabled()) dc.SetTextColor(AFXControlLook::DisabledText());
  CRect text(field.left + 4, field.top, arrow.left - 2, field.bottom);
  dc.DrawText(GetLBText(GetCurSel()), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (!dropped_) return;
  // The open list below the field, one row per entry, as far as the window's room goes.
  CRect list(client.left, field.bottom, client.right, client.bottom);
  dc.FillSolidRect(list, list_.GetBackgroundColor());
  dc.FrameRect(list, CBrush(AFXControlLook::DarkShadow()));
  const int h = ItemHeight();
  for (int i = 0; i < GetCount(); ++i) {
    // Inset by 1 on each side to spare the frame; OnLButtonDown must change along with this
    // layout.
    const CRect row(list.left + 1, list.top + 1 + i * h, list.right - 1, list.top + 1 + (i + 1) * h);
    // Only whole rows are drawn and the list does not scroll: with rows of 16 in a list 50 high,
    // the bottoms at 17, 33 and 49 fit and the fourth, at 65, ends the loop.
    if (row.bottom > list.bottom) break;
    const bool selected = i == GetCurSel();
    if (selected) dc.FillSolidRect(row, list_.GetSelectedBackgroundColor());
    dc.SetTextColor(selected ? list_.GetSelectedTextColor() : list_.GetTextColor());
    CRect rowText = row;
    rowText.left += 3;
    dc.DrawText(items_.GetText(i), rowText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
}
