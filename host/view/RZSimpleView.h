#pragma once
// A view that makes its own window: InitView creates it through CreateViewWindow.
#include <memory>

#include "host/view/RZView.h"

class RZSimpleView : public RZView {
 public:
  explicit RZSimpleView(CWnd* parent = nullptr, AFXSubject* subject = nullptr) : RZView(parent, subject) {}
  ~RZSimpleView() override;

  // 21: sets the parent window and the subject, then makes the window (CreateViewWindow)
  // and creates it, hidden, under the parent. False when there is no window or it refused.
  virtual bool InitView(CWnd* parent, AFXSubject* subject);
  // 22: the host remembers this view as the last one shown.
  virtual void KeepAsLastView();
  // 23: prepares a pop-up of the host's toolbar: the view's window gets the pop-up's
  // initialisation and every command is refreshed through its update handlers.
  virtual void InitToolbarPopup(CMenu* menu, int index);
  // 24: makes (but does not create) the window that shows this view; null when it could
  // not be made.
  virtual std::unique_ptr<AFXViewWindow> CreateViewWindow(CWnd* parent, AFXView* view) = 0;

  // The view last kept by KeepAsLastView and still alive; null when none.
  static RZSimpleView* GetLastView();
};
