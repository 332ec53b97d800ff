/*
 * Stores ties and fixed sizes by window handle, then solves them against the window's client
 * rectangle when Layout runs. Each control starts from its current rectangle, and repeated passes
 * refine a local map of rectangles until one pass changes nothing. The windows themselves move
 * only after that, so the passes work on planned places rather than on half-moved controls.
 */
#include "host/ui/templates/AFXLayoutEngine.h"

namespace {

int EdgeOf(const CRect& r, AFXEdge edge) {
  switch (edge) {
    case AFXEdge::kLeft: return r.left;
    case AFXEdge::kTop: return r.top;
    case AFXEdge::kRight: return r.right;
    case AFXEdge::kBottom: return r.bottom;
  }
  return 0;
}

// Places one direction: [low, high) from the two edges, one edge and a size, or keeps the
// current place for what is not given.
void Place(std::optional<int> low, std::optional<int> high, std::optional<int> size, int& from, int& to) {
  // Taken before from and to are overwritten. Two given edges win over a size; with only low = 10
  // and a current span of 30 to 80, the 50 is kept and the result is 10 to 60.
  const int current = to - from;
  if (low && high) {
    from = *low, to = *high;
  } else if (low) {
    from = *low, to = *low + size.value_or(current);
  } else if (high) {
    from = *high - size.value_or(current), to = *high;
  } else if (size) {
    to = from + *size;
  }
}

CRect RectInParent(const CWnd& control) {
  CRect r = control.GetWindowRect();
  if (CWnd* parent = control.GetParent()) parent->ScreenToClient(&r);
  return r;
}

}  // namespace

void AFXLayoutEngine::Attach(CWnd* control, AFXEdge edge, CWnd* anchor, AFXEdge anchorEdge, int distance) {
  // Creates the control's entry on first use; a later tie for the same edge replaces the earlier
  // one.
  Constraints& c = controls_[control->GetSafeHwnd()];
  const Tie tie{anchor != nullptr ? anchor->GetSafeHwnd() : 0, anchorEdge, distance};
  switch (edge) {
    case AFXEdge::kLeft: c.left = tie; break;
    case AFXEdge::kTop: c.top = tie; break;
    case AFXEdge::kRight: c.right = tie; break;
    case AFXEdge::kBottom: c.bottom = tie; break;
  }
}

void AFXLayoutEngine::SetFixedWidth(CWnd* control, int width) { controls_[control->GetSafeHwnd()].width = width; }
void AFXLayoutEngine::SetFixedHeight(CWnd* control, int height) { controls_[control->GetSafeHwnd()].height = height; }
void AFXLayoutEngine::Remove(CWnd* control) { controls_.erase(control->GetSafeHwnd()); }

void AFXLayoutEngine::Layout(CWnd& window) const {
  const CRect client = window.GetClientRect();
  std::map<CWnd*, CRect> placed;
  auto rectOf = [&](CWnd* w) {
    auto it = placed.find(w);
    return it != placed.end() ? it->second : RectInParent(*w);
  };
  auto resolve = [&](const std::optional<Tie>& tie) -> std::optional<int> {
    if (!tie) return std::nullopt;
    // With a client area 200 wide, a tie to its right edge at distance -8 resolves to 192.
    if (tie->anchor == 0) return EdgeOf(client, tie->edge) + tie->distance;
    CWnd* anchor = CWnd::FromHandle(tie->anchor);
    if (anchor == nullptr) return std::nullopt;
    return EdgeOf(rectOf(anchor), tie->edge) + tie->distance;
  };
  // Each pass places every control from the places of the pass before; chains of ties
  // settle within as many passes as there are controls (ties in a cycle stop there).
  for (std::size_t pass = 0; pass <= controls_.size(); ++pass) {
    bool changed = false;
    for (const auto& [handle, c] : controls_) {
      CWnd* control = CWnd::FromHandle(handle);
      if (control == nullptr) continue;
      CRect r = rectOf(control);
      Place(resolve(c.left), resolve(c.right), c.width, r.left, r.right);
      Place(resolve(c.top), resolve(c.bottom), c.height, r.top, r.bottom);
      // A control's first entry counts as a change, so at least one more pass follows for controls
      // that were resolved before it.
      auto it = placed.find(control);
      if (it == placed.end() || it->second != r) {
        placed[control] = r;
        changed = true;
      }
    }
    if (!changed) break;
  }
  for (const auto& [control, r] : placed) {
    // Controls already in place are left alone, which spares them a needless move.
    if (RectInParent(*control) != r) control->MoveWindow(r);
  }
}
