#pragma once
// A simple view whose window class is T.
#include <memory>
#include <new>

#include "host/view/RZSimpleView.h"

template <class T>
class RZSimpleViewTemplate : public RZSimpleView {
 public:
  using RZSimpleView::RZSimpleView;

  // Requires: T is a CWnd and an AFXViewWindow, made from (CWnd* parent, AFXView* view).
  std::unique_ptr<AFXViewWindow> CreateViewWindow(CWnd* parent, AFXView* view) override {
    return std::unique_ptr<AFXViewWindow>(new (std::nothrow) T(parent, view));
  }

  // The view's window as its own class; null when there is none.
  T* GetWindow() const { return dynamic_cast<T*>(GetViewWnd()); }
};
