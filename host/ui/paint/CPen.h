#pragma once
// A pen for lines and frames: solid or none, a width in pixels and a colour.
#include "host/ui/paint/AFXColor.h"

enum AFXPenStyle : int {
  PS_SOLID = 0,
  PS_NULL = 5,  // draws nothing
};

class CPen {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) : style_(style), width_(width < 1 ? 1 : width), color_(color) {}

  int GetStyle() const { return style_; }
  int GetWidth() const { return width_; }
  COLORREF GetColor() const { return color_; }

  bool operator==(const CPen&) const = default;

 private:
  int style_ = PS_SOLID;
  int width_ = 1;
  COLORREF color_ = RGB(0, 0, 0);
};
