#pragma once
// Paints windows into display lists. A window tree paints parent first, then its visible
// children from the last created to the first (the first lies on top), each in its own
// client coordinates and clipped to its rectangle.
#include <map>

#include "host/ui/AFXPainter.h"
#include "host/ui/CWnd.h"
#include "host/ui/paint/AFXDisplayList.h"

class CDC;

class AFXWindowPainter : public AFXPainter {
 public:
  // Paints `window` (background included) and its visible descendants into `dc`, the
  // window's client origin at the dc's current origin.
  static void PaintTree(CWnd& window, CDC& dc);
  // What `window` and its descendants look like, in its client coordinates.
  static AFXDisplayList Snapshot(CWnd& window);

  // Paints one window (not its children, which are updated on their own) and keeps the
  // result as that window's last paint.
  void Paint(CWnd& window) override;
  // Null when the window was not painted since it was created.
  const AFXDisplayList* GetLastPaint(const CWnd& window) const;

  // Puts a process-wide painter in force, and the dialog-unit measure of the font metrics
  // (the host program does this once at start).
  static AFXWindowPainter& Install();

 private:
  std::map<AFXHandle, AFXDisplayList> lastPaint_;
};
