#pragma once
// A window whose controls keep their layout constraints as it changes size (see
// AFXLayoutEngine): RZMenuView, the meal-plan editor and the Meals window are built on it.
#include "host/ui/CWnd.h"
#include "host/ui/templates/AFXLayoutEngine.h"

template <class T>
class AFXLayoutWindow : public T {
 public:
  using T::T;

  // Ties an edge of `control` to an edge of `anchor` (null: the window) plus `distance`.
  void AttachEdge(CWnd* control, AFXEdge edge, CWnd* anchor, AFXEdge anchorEdge, int distance) {
    layout_.Attach(control, edge, anchor, anchorEdge, distance);
  }
  void SetFixedWidth(CWnd* control, int width) { layout_.SetFixedWidth(control, width); }
  void SetFixedHeight(CWnd* control, int height) { layout_.SetFixedHeight(control, height); }
  void RemoveConstraints(CWnd* control) { layout_.Remove(control); }
  // Places the constrained controls now (after setting the constraints).
  void RecalcLayout() { layout_.Layout(*this); }

 protected:
  void OnSize(unsigned type, int cx, int cy) override {
    T::OnSize(type, cx, cy);
    RecalcLayout();
  }

 private:
  AFXLayoutEngine layout_;
};
