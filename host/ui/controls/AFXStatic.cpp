/*
 * Lays the label's own colours over those its base class applies; a colour that was never set
 * leaves the base's choice.
 */
#include "host/ui/controls/AFXStatic.h"

#include "host/ui/paint/CDC.h"

void AFXStatic::SetTextColor(COLORREF color) {
  text_ = color;
  Invalidate();
}

void AFXStatic::SetDisabledTextColor(COLORREF color) {
  disabled_ = color;
  Invalidate();
}

void AFXStatic::SetBackgroundColor(COLORREF color) {
  background_ = color;
  Invalidate();
}

void AFXStatic::ApplyColors(CDC& dc, CBrush& background) {
  // The base must go first, or it could overwrite the colours set below.
  CStatic::ApplyColors(dc, background);
  if (background_) background = CBrush(*background_);
  if (IsWindowEnabled()) {
    if (text_) dc.SetTextColor(*text_);
  } else if (disabled_) {
    dc.SetTextColor(*disabled_);
  }
}
