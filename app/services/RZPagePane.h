#pragma once
// A window that shows a printed page scaled down to fit it, on a grey ground.
#include "app/services/RZPrintedPages.h"
#include "host/ui/CWnd.h"

class RZPagePane : public CWnd {
 public:
  // The page stays the caller's; null shows nothing.
  void SetPage(const RZPrintedPage* page);

 protected:
  void OnPaint(CDC& dc) override;

 private:
  const RZPrintedPage* page_ = nullptr;
};
