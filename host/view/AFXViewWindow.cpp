#include "host/view/AFXViewWindow.h"

#include "host/ui/CWnd.h"

void AFXViewWindow::ActivateView() {
  if (CWnd* window = GetViewWnd()) {
    window->SetFocus();
  }
}
