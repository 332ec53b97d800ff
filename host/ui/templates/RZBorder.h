#pragma once
// A painted border around a control or window: RZBorder<RZRichEdit>, RZBorder<RZListTable>.
// The border is drawn over the outer pixels of the control after it painted itself.
// Styles: 0 none, 1 a one-pixel line, 2 raised, 3 sunken (two pixels each). The four
// colours, set together, are the outer top-left, inner top-left, inner bottom-right and
// outer bottom-right lines; without them the style's colours of the host's look apply.
#include <array>
#include <optional>

#include "host/ui/CSize.h"
#include "host/ui/controls/AFXControlLook.h"
#include "host/ui/paint/CDC.h"

template <class T>
class RZBorder : public T {
 public:
  enum Style { kNone = 0, kLine = 1, kRaised = 2, kSunken = 3 };

  using T::T;

  void SetBorderStyle(int style) {
    style_ = style;
    T::Invalidate();
  }
  int GetBorderStyle() const { return style_; }
  void SetBorderColors(COLORREF outerTopLeft, COLORREF innerTopLeft, COLORREF innerBottomRight, COLORREF outerBottomRight) {
    colors_ = std::array<COLORREF, 4>{outerTopLeft, innerTopLeft, innerBottomRight, outerBottomRight};
    T::Invalidate();
  }
  // The thickness of one side.
  int GetBorderThickness() const { return style_ == kNone ? 0 : style_ == kLine ? 1 : 2; }
  // What the border takes from the width and the height (both sides).
  CSize GetBorderSize() const { return CSize(2 * GetBorderThickness(), 2 * GetBorderThickness()); }

 protected:
  void OnPaint(CDC& dc) override {
    T::OnPaint(dc);
    PaintBorder(dc);
  }

 private:
  void PaintBorder(CDC& dc) const {
    CRect r = T::GetClientRect();
    if (style_ == kNone || r.IsRectEmpty()) return;
    std::array<COLORREF, 4> c{};
    if (colors_) {
      c = *colors_;
    } else if (style_ == kRaised) {
      c = {AFXControlLook::Light(), AFXControlLook::Highlight(), AFXControlLook::Shadow(), AFXControlLook::DarkShadow()};
    } else {
      c = {AFXControlLook::Shadow(), AFXControlLook::DarkShadow(), AFXControlLook::Light(), AFXControlLook::Highlight()};
    }
    if (style_ == kLine) {
      dc.Draw3dRect(r, c[0], c[3]);
      return;
    }
    dc.Draw3dRect(r, c[0], c[3]);
    r.DeflateRect(1, 1);
    dc.Draw3dRect(r, c[1], c[2]);
  }

  int style_ = kSunken;
  std::optional<std::array<COLORREF, 4>> colors_;
};
