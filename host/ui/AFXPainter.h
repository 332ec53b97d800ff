#pragma once
// Paints windows: makes a device context for a window and hands it to
// CWnd::DispatchPaint. The painting library installs one; without it, painting only marks
// windows valid.
class CWnd;

class AFXPainter {
 public:
  virtual ~AFXPainter() = default;
  virtual void Paint(CWnd& window) = 0;

  static AFXPainter* Get();
  // The painter must outlive its installation; null uninstalls.
  static void Set(AFXPainter* painter);
};
