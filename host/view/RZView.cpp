/*
 * Drives a view's window through a stored handle that is looked up again on each call.
 * AttachWindow sets that handle once creation has succeeded; DestroyViewWindow clears it and frees
 * a window the view owns.
 */
#include "host/view/RZView.h"

#include "host/ui/AFXAccelTable.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/CMenu.h"

RZView::RZView(CWnd* parent, AFXSubject* subject) {
  SetParentWnd(parent);
  SetSubject(subject);
}

RZView::~RZView() { DestroyViewWindow(); }

void RZView::DestroyViewWindow() {
  if (CWnd* window = GetViewWnd()) {
    window->DestroyWindow();
  }
  window_ = 0;
  ownedWindow_.reset();
}

void RZView::Activate() {
  if (AFXViewWindow* window = GetViewWindow()) {
    window->ActivateView();
  }
}

void RZView::Show(const CRect& rect) {
  if (CWnd* window = GetViewWnd()) {
    // Moved while still hidden, a window first appears in its new place.
    window->MoveWindow(rect);
    window->ShowWindow(SW_SHOW);
  }
}

void RZView::Hide() {
  if (CWnd* window = GetViewWnd()) {
    window->ShowWindow(SW_HIDE);
  }
}

bool RZView::QueryHide() {
  AFXViewWindow* window = GetViewWindow();
  return window == nullptr || window->QueryHideView();
}

void RZView::Resize(const CRect& rect) {
  if (CWnd* window = GetViewWnd()) {
    window->MoveWindow(rect);
  }
}

CWnd* RZView::GetParentWnd() const { return CWnd::FromHandle(parent_); }

std::unique_ptr<CMenu> RZView::LoadMenu() {
  if (menuId_ == 0) {
    return nullptr;
  }
  auto menu = std::make_unique<CMenu>();
  return menu->LoadMenu(menuId_) ? std::move(menu) : nullptr;
}

std::uint16_t RZView::SetMenuId(std::uint16_t id) {
  menuId_ = id;
  return id;
}

std::unique_ptr<AFXAccelTable> RZView::LoadAccelerators() {
  return acceleratorId_ != 0 ? AFXAccelTable::Load(acceleratorId_) : nullptr;
}

std::uint16_t RZView::SetAcceleratorId(std::uint16_t id) {
  acceleratorId_ = id;
  return id;
}

long RZView::SendViewMessage() { return CWnd::SendTo(GetParentWnd(), AFXMessage::Private(kMsgViewMessage, 0, 0)); }

bool RZView::OnCmdMsg(unsigned id, int code, AFXCmdUI* cmdUI) {
  CWnd* window = GetViewWnd();
  return window != nullptr && window->OnCmdMsg(id, code, cmdUI);
}

bool RZView::AttachWindow(std::unique_ptr<AFXViewWindow> window) {
  // The previous window goes even when the new one is null or refuses creation.
  DestroyViewWindow();
  if (window == nullptr) {
    return false;
  }
  CWnd* raw = window->GetViewWnd();
  if (raw == nullptr) {
    return false;
  }
  // Both pointers name one object: owned takes it over before window lets go, so it is deleted
  // exactly once.
  std::unique_ptr<CWnd> owned(raw);
  window.release();
  // window_ stays 0 until creation returns, so calls back into the view meanwhile find no window.
  AFXCreateParams params;
  if (CWnd* parent = GetParentWnd()) {
    // The parent takes ownership here; ownedWindow_ stays empty and the view keeps just the
    // handle.
    CWnd* created = parent->CreateChild(std::move(owned), params);
    window_ = created != nullptr ? created->GetSafeHwnd() : 0;
    return created != nullptr;
  }
  // On refusal, owned still holds the window and deletes it on return.
  if (!raw->CreateEx(params)) {
    return false;
  }
  ownedWindow_ = std::move(owned);
  window_ = raw->GetSafeHwnd();
  return true;
}
