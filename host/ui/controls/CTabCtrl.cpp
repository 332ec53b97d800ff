/*
 * Keeps a list of tabs with their page windows and makes the visible page follow the selected
 * index. Inserting, deleting, selecting and resizing all end in ShowPages, which places the pages
 * and shows just the selected one. Clicks and arrow keys go through ChooseByUser, which wraps the
 * silent SetCurSel in two notifications. Tab rectangles are computed from the font and texts on
 * demand, and painting and hit testing share them.
 */
#include "host/ui/controls/CTabCtrl.h"

#include <algorithm>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr int kTabPadding = 8;  // on each side of a tab's text
constexpr int kRaise = 2;       // how much higher the selected tab stands

}  // namespace

int CTabCtrl::InsertItem(int index, const std::string& text, CWnd* page) {
  // A negative index inserts at the front, unlike the list box, where -1 means the end.
  index = std::clamp(index, 0, GetItemCount());
  items_.insert(items_.begin() + index, Item{text, page});
  // The selected tab keeps its selection when it moves right: with tab 1 selected, inserting at 0
  // makes it 2. An empty control has -1 here, which this line leaves for the next one to turn into
  // 0.
  if (selection_ >= index) ++selection_;
  if (selection_ < 0) selection_ = 0;
  ShowPages();
  Invalidate();
  return index;
}

bool CTabCtrl::DeleteItem(int index) {
  if (index < 0 || index >= GetItemCount()) return false;
  items_.erase(items_.begin() + index);
  // Deleting the last tab while it is selected moves the selection to its left neighbour; with no
  // tabs left it becomes -1, the value for no selection.
  if (selection_ >= GetItemCount()) selection_ = GetItemCount() - 1;
  ShowPages();
  Invalidate();
  return true;
}

void CTabCtrl::DeleteAllItems() {
  items_.clear();
  selection_ = -1;
  Invalidate();
}

std::string CTabCtrl::GetItemText(int index) const {
  return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].text : std::string();
}

CWnd* CTabCtrl::GetItemPage(int index) const {
  return index >= 0 && index < GetItemCount() ? items_[static_cast<std::size_t>(index)].page : nullptr;
}

int CTabCtrl::SetCurSel(int index) {
  if (index < 0 || index >= GetItemCount()) return -1;
  const int previous = selection_;
  selection_ = index;
  ShowPages();
  Invalidate();
  return previous;
}

void CTabCtrl::SetTextColor(COLORREF color) {
  textColor_ = color;
  Invalidate();
}

int CTabCtrl::TabHeight() const {
  CDC measure;
  measure.SelectObject(GetFont());
  // The 8 leaves room above and below the text. Tabs and page area both take their boundary from
  // this height.
  return measure.GetTextMetrics().tmHeight + 8;
}

CRect CTabCtrl::GetItemRect(int index) const {
  if (index < 0 || index >= GetItemCount()) return CRect();
  CDC measure;
  measure.SelectObject(GetFont());
  int x = 2;
  // Tabs are laid side by side from x = 2, each as wide as its text plus padding. With texts 30
  // and 40 pixels wide, tab 0 covers 2 to 48 and tab 1 covers 48 to 104.
  for (int i = 0; i < index; ++i) x += measure.GetTextExtent(items_[static_cast<std::size_t>(i)].text).cx + 2 * kTabPadding;
  const int width = measure.GetTextExtent(items_[static_cast<std::size_t>(index)].text).cx + 2 * kTabPadding;
  // The top leaves room for the selected tab to rise; the extra size of that tab is added by
  // HitTest and PaintTab, not here.
  return CRect(x, kRaise, x + width, TabHeight());
}

int CTabCtrl::HitTest(CPoint point) const {
  for (int i = 0; i < GetItemCount(); ++i) {
    CRect r = GetItemRect(i);
    // The selected tab is tested at its enlarged size, which overlaps its neighbours; in an
    // overlap the lower index wins, as the loop stops there.
    if (i == selection_) r.InflateRect(kRaise, kRaise);
    if (r.PtInRect(point)) return i;
  }
  return -1;
}

CRect CTabCtrl::GetPageRect() const {
  CRect r = GetClientRect();
  r.top = TabHeight();
  r.DeflateRect(3, 3);
  // Moves the top back up one pixel, so pages start 2 pixels below the tabs but 3 from the other
  // edges. With tabs 24 high in a 200 by 150 client area, the page gets (3, 26) to (197, 147).
  r.top -= 1;
  return r;
}

// Pages are children of the tab control's parent (or of the tab control); each is placed
// over the page area and only the selected one is visible.
void CTabCtrl::ShowPages() {
  for (int i = 0; i < GetItemCount(); ++i) {
    CWnd* page = items_[static_cast<std::size_t>(i)].page;
    // Tabs may have no page, or one whose window does not exist yet; those are skipped and get
    // placed by a later call.
    if (page == nullptr || !page->IsWindow()) continue;
    CRect area = GetPageRect();
    // Goes through screen coordinates because the page's parent may not be this control, so client
    // coordinates here would be offset there.
    ClientToScreen(&area);
    if (CWnd* pageParent = page->GetParent()) pageParent->ScreenToClient(&area);
    // Moved before it is shown, so a page does not appear at its old place first.
    page->MoveWindow(area);
    page->ShowWindow(i == selection_ ? SW_SHOW : SW_HIDE);
  }
}

void CTabCtrl::OnSize(unsigned type, int cx, int cy) {
  AFXControl::OnSize(type, cx, cy);
  ShowPages();
}

void CTabCtrl::ChooseByUser(int index) {
  // Takes in a click beside the tabs (-1 from HitTest), an arrow key past either end and the tab
  // already selected, none of which notify.
  if (index < 0 || index >= GetItemCount() || index == selection_) return;
  // During this notification GetCurSel still gives the old tab; during the second one it gives the
  // new tab.
  NotifyParent(TCN_SELCHANGING);
  SetCurSel(index);
  NotifyParent(TCN_SELCHANGE);
}

void CTabCtrl::OnLButtonDown(unsigned, CPoint point) {
  if (!IsWindowEnabled()) return;
  ChooseByUser(HitTest(point));
}

void CTabCtrl::OnKeyDown(unsigned key, unsigned repeat, unsigned flags) {
  if (key == VK_LEFT) {
    ChooseByUser(selection_ - 1);
  } else if (key == VK_RIGHT) {
    ChooseByUser(selection_ + 1);
  } else {
    AFXControl::OnKeyDown(key, repeat, flags);
  }
}

void CTabCtrl::OnPaint(CDC& dc) {
  const CRect client = GetClientRect();
  const int tabs = TabHeight();
  dc.SetTextColor(textColor_.value_or(AFXControlLook::ButtonText()));
  const CBrush ground = AskColors(dc, CTLCOLOR_DLG, CBrush(AFXControlLook::WindowBackground()));
  // Read back after the parent had its chance to change it, then handed to each tab, since
  // PaintTab sets the colour anew.
  const COLORREF text = dc.GetTextColor();
  dc.FillRect(CRect(client.left, client.top, client.right, tabs), ground);
  // The body: a raised frame under the tabs.
  const CRect body(client.left, tabs - 1, client.right, client.bottom);
  dc.FillSolidRect(body, AFXControlLook::ButtonFace());
  AFXControlLook::DrawRaised(dc, body);
  dc.SelectObject(GetFont());
  dc.SetBkMode(TRANSPARENT);
  // The selected tab stands out over its neighbours, so it is painted last.
  for (int i = 0; i < GetItemCount(); ++i) {
    if (i != selection_) PaintTab(dc, i, text);
  }
  if (selection_ >= 0) PaintTab(dc, selection_, text);
}

void CTabCtrl::PaintTab(CDC& dc, int index, COLORREF text) {
  CRect tab = GetItemRect(index);
  const bool selected = index == selection_;
  if (selected) {
    tab.InflateRect(kRaise, 0);
    tab.top -= kRaise;
    // Together with the fill in the body's colour this covers the frame's top edge under the
    // selected tab, so tab and page look like one surface.
    tab.bottom += 1;  // joins the body
  }
  // The dark right edge stops a pixel short on the selected tab, so it does not cut into the body.
  const int sides = tab.bottom - (selected ? 1 : 0);
  dc.FillSolidRect(tab, selected ? AFXControlLook::ButtonFace() : AFXControlLook::ButtonPressed());
  dc.FillSolidRect(CRect(tab.left, tab.top, tab.right - 1, tab.top + 1), AFXControlLook::Light());
  dc.FillSolidRect(CRect(tab.left, tab.top + 1, tab.left + 1, tab.bottom), AFXControlLook::Light());
  dc.FillSolidRect(CRect(tab.right - 1, tab.top, tab.right, sides), AFXControlLook::DarkShadow());
  dc.FillSolidRect(CRect(tab.right - 2, tab.top + 1, tab.right - 1, sides), AFXControlLook::Shadow());
  dc.SetTextColor(IsWindowEnabled() ? text : AFXControlLook::DisabledText());
  dc.DrawText(items_[static_cast<std::size_t>(index)].text, tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
