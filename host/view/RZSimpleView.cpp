/*
 * Sets a view's parent and subject before making its window, and tracks one view in a pointer
 * shared by this file.
 */
#include "host/view/RZSimpleView.h"

#include "host/ui/AFXMessage.h"
#include "host/ui/CMenu.h"

namespace {
RZSimpleView* lastView = nullptr;
}  // namespace

RZSimpleView::~RZSimpleView() {
  // Another view may have been kept since; its entry must survive this one's end.
  if (lastView == this) {
    lastView = nullptr;
  }
}

bool RZSimpleView::InitView(CWnd* parent, AFXSubject* subject) {
  SetParentWnd(parent);
  SetSubject(subject);
  return AttachWindow(CreateViewWindow(parent, this));
}

void RZSimpleView::KeepAsLastView() { lastView = this; }

RZSimpleView* RZSimpleView::GetLastView() { return lastView; }

void RZSimpleView::InitToolbarPopup(CMenu* menu, int index) {
  CWnd* window = GetViewWnd();
  if (window == nullptr || menu == nullptr) {
    return;
  }
  window->SendMessage(AFXMessage::InitMenuPopup(menu, static_cast<unsigned>(index)));
  if (window->IsWindow()) {
    menu->UpdateItems(*window);
  }
}
