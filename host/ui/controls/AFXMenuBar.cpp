/*
 * Lays out, paints and opens the titles of the parent's menu. Nothing about the titles is cached:
 * their count, texts, states and rectangles are worked out from the menu and font at each call.
 * Mouse clicks and menu keys both end in OpenTitle, which stays in a loop while pop-ups are open.
 * Meanwhile open_ tells OnPaint which title to highlight, and tracking_ lets OnMouseMove ask the
 * open pop-up to give way to another title.
 */
#include "host/ui/controls/AFXMenuBar.h"

#include "host/ui/AFXKeyState.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/CMenu.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr int kTitlePadding = 7;  // on each side of a title's text
constexpr int kFirstTitle = 2;    // the left end of the first title

}  // namespace

CMenu* AFXMenuBar::GetBarMenu() const { return GetParent() != nullptr ? GetParent()->GetMenu() : nullptr; }

int AFXMenuBar::GetTitleCount() const {
  const CMenu* menu = GetBarMenu();
  return menu != nullptr ? static_cast<int>(menu->GetMenuItemCount()) : 0;
}

int AFXMenuBar::GetBarHeight() const {
  CDC measure;
  measure.SelectObject(GetFont());
  return measure.GetTextMetrics().tmHeight + 8;
}

// Adds up the widths of the titles before this one. With texts 30 and 40 pixels wide, the first
// title spans 2 to 46 and the second 46 to 100. The bottom stops one pixel short of the bar's
// height, which leaves room for the shadow line that OnPaint draws there.
CRect AFXMenuBar::GetTitleRect(int index) const {
  if (index < 0 || index >= GetTitleCount()) return CRect();
  CDC measure;
  measure.SelectObject(GetFont());
  // The plain text is measured because the "&" mark is painted as an underline, not as a
  // character.
  const auto width = [&](int i) { return measure.GetTextExtent(CMenu::PlainText(GetTitleText(i))).cx + 2 * kTitlePadding; };
  int x = kFirstTitle;
  for (int i = 0; i < index; ++i) x += width(i);
  return CRect(x, 1, x + width(index), GetBarHeight() - 1);
}

int AFXMenuBar::HitTest(CPoint point) const {
  // Adjoining titles share an edge, but PtInRect leaves out the right side, so a point there
  // belongs to the later title alone.
  for (int i = 0; i < GetTitleCount(); ++i) {
    if (GetTitleRect(i).PtInRect(point)) return i;
  }
  return -1;
}

const CMenu::Item* AFXMenuBar::GetTitle(int index) const {
  const CMenu* menu = GetBarMenu();
  // A negative index must be stopped before the cast, which would turn it into a huge position.
  return menu != nullptr && index >= 0 ? menu->GetItem(static_cast<unsigned>(index)) : nullptr;
}

std::string AFXMenuBar::GetTitleText(int index) const {
  const CMenu::Item* title = GetTitle(index);
  return title != nullptr ? title->text : std::string();
}

bool AFXMenuBar::IsTitleEnabled(int index) const {
  const CMenu::Item* title = GetTitle(index);
  return title != nullptr && (title->flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR)) == 0;
}

// Tries each other title once and never returns `index` itself, so a lone title has no neighbour.
// Adding count keeps the remainder from going negative: with four titles, one step left of 0 gives
// (-1 + 4) % 4 = 3.
int AFXMenuBar::Neighbour(int index, int step) const {
  const int count = GetTitleCount();
  for (int tried = 1; tried < count; ++tried) {
    const int candidate = ((index + step * tried) % count + count) % count;
    if (IsTitleEnabled(candidate)) return candidate;
  }
  return -1;
}

bool AFXMenuBar::TranslateMenuKey(const AFXMessage& message) {
  if (message.kind != AFXMsg::kKeyDown || !IsWindowVisible() || !IsWindowEnabled()) {
    return false;
  }
  // Only these three modifiers count; other state bits are masked out.
  const unsigned held = AFXKeyState::Get() & (MK_ALT | MK_CONTROL | MK_SHIFT);
  const unsigned key = message.Get<AFXKeyMsg>().key;
  if (key == VK_F10 && held == 0) {
    // With an empty menu or no enabled title this gives -1, and the key is left for others to
    // handle.
    const int first = IsTitleEnabled(0) ? 0 : Neighbour(0, 1);
    if (first < 0) return false;
    OpenTitle(first, true);
    return true;
  }
  if (held != MK_ALT) {
    return false;
  }
  const char32_t wanted = CMenu::FoldMnemonic(key);
  // When titles share a mnemonic, the first enabled one from the left wins.
  for (int i = 0; i < GetTitleCount(); ++i) {
    if (IsTitleEnabled(i) && CMenu::GetMnemonic(GetTitleText(i)) == wanted) {
      OpenTitle(i, true);
      return true;
    }
  }
  return false;
}

void AFXMenuBar::OpenTitle(int index, bool fromKeyboard) {
  CWnd* owner = GetParent();
  // One pop-up at a time: a title is not opened again from inside its own loop.
  if (owner == nullptr || open_ >= 0) return;
  const AFXHandle self = GetSafeHwnd();
  const AFXHandle ownerHandle = owner->GetSafeHwnd();
  CMenu::BarPopup bar{fromKeyboard};
  unsigned command = 0;
  // An index of -1, from a click beside the titles or from Neighbour finding none, is not enabled
  // and so ends the loop.
  while (IsTitleEnabled(index)) {
    // Read again each time: an update handler may have changed the menu.
    const CMenu::Item* title = GetTitle(index);
    if (title->popup == nullptr) {
      command = title->id;
      break;
    }
    open_ = index;
    Invalidate();
    CRect place = GetTitleRect(index);
    ClientToScreen(&place);
    // `bar` is reused for each pop-up, so the last one's way of leaving must be reset, or a
    // dismissed menu would seem to move on again.
    bar.leave = AFXMenuNavigator::Leave::kStay;
    // `bar` is local to this call, so the pointer is set only while the pop-up runs.
    tracking_ = &bar;
    command = static_cast<unsigned>(title->popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD,
                                                                 place.left, place.bottom, owner, &bar));
    tracking_ = nullptr;
    if (CWnd::FromHandle(self) != this || CWnd::FromHandle(ownerHandle) != owner) return;
    using Leave = AFXMenuNavigator::Leave;
    // Nobody asked for another title: a command was chosen or the menu was dismissed.
    if (bar.leave == Leave::kStay) break;
    // From the last of four titles, kNext goes on to title 0 if that is enabled.
    index = bar.leave == Leave::kTitle ? bar.title : Neighbour(index, bar.leave == Leave::kNext ? 1 : -1);
    // A title the mouse went to opens as a click opens it; one the keys went to, on its first item.
    bar.highlightFirst = bar.leave != Leave::kTitle;
  }
  open_ = -1;
  Invalidate();
  // The menu is closed before its command runs, as the person sees it.
  if (command != 0) owner->PostMessage(AFXMessage::Command(command));
}

void AFXMenuBar::OnLButtonDown(unsigned /*flags*/, CPoint point) {
  if (IsWindowEnabled()) OpenTitle(HitTest(point), false);
}

// Asks the open pop-up to leave instead of calling OpenTitle, which returns at once while a title
// is open; the loop there then opens the new title. Off the titles HitTest gives -1, which is not
// enabled, so the pop-up stays.
void AFXMenuBar::OnMouseMove(unsigned /*flags*/, CPoint point) {
  const int title = HitTest(point);
  if (tracking_ != nullptr && tracking_->navigator != nullptr && title != open_ && IsTitleEnabled(title)) {
    tracking_->navigator->LeaveForTitle(title);
  }
}

void AFXMenuBar::OnPaint(CDC& dc) {
  const CRect client = GetClientRect();
  dc.FillSolidRect(client, AFXControlLook::ButtonFace());
  dc.FillSolidRect(CRect(client.left, client.bottom - 1, client.right, client.bottom), AFXControlLook::Shadow());
  dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < GetTitleCount(); ++i) {
    const CRect title = GetTitleRect(i);
    COLORREF text = IsTitleEnabled(i) ? AFXControlLook::ButtonText() : AFXControlLook::DisabledText();
    if (i == open_) {
      dc.FillSolidRect(title, AFXControlLook::SelectionBackground());
      text = AFXControlLook::SelectionText();
    }
    dc.SetTextColor(text);
    // The "&" of the text underlines its mnemonic.
    dc.DrawText(GetTitleText(i), title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
}
