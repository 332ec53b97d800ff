#pragma once
// The constraint layout of a window's controls. Each control may tie its edges to an edge of
// the window (its client area) or of another control, at a distance in pixels (positive
// to the right or down), and may fix its width or height. Per direction two of the three
// (both edges, or one edge and the size) place it; with one, it keeps its current size or
// position. Layout places every constrained control from the window's client size; a
// control tied to another is placed after it. Controls are kept by handle, so a control
// that went is skipped, and ties to it are ignored.
#include <map>
#include <optional>

#include "host/ui/CRect.h"
#include "host/ui/CWnd.h"

enum class AFXEdge { kLeft, kTop, kRight, kBottom };

class AFXLayoutEngine {
 public:
  // Requires: `control` is a created child of the laid-out window; `anchor` is null (the window) or
  // another child. Horizontal edges tie to horizontal edges, vertical to vertical.
  void Attach(CWnd* control, AFXEdge edge, CWnd* anchor, AFXEdge anchorEdge, int distance);
  void SetFixedWidth(CWnd* control, int width);
  void SetFixedHeight(CWnd* control, int height);
  void Remove(CWnd* control);
  bool HasConstraints(const CWnd* control) const { return controls_.count(control->GetSafeHwnd()) != 0; }

  // Moves every constrained control of `window` to its place.
  void Layout(CWnd& window) const;

 private:
  struct Tie {
    AFXHandle anchor = 0;  // 0: the window
    AFXEdge edge = AFXEdge::kLeft;
    int distance = 0;
  };
  struct Constraints {
    std::optional<Tie> left, top, right, bottom;
    std::optional<int> width, height;
  };

  std::map<AFXHandle, Constraints> controls_;
};
