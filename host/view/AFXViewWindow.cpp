#include "host/view/AFXViewWindow.h"

#include "host/ui/CWnd.h"

void AFXViewWindow::ActivateView() {
  // A control of the window that has the focus keeps it (the window put it there).
  CWnd* window = GetViewWnd();
  CWnd* focus = CWnd::GetFocus();
  if (window != nullptr && focus != window && !window->IsChild(focus)) {
    window->SetFocus();
  }
}
