/*
 * Gives each part of a control its colour and builds two-pixel frames from the four edge colours.
 * Button and selection text are fixed black; the other colours are asked of the preferences at
 * each call and not kept here.
 */
#include "host/ui/controls/AFXControlLook.h"

#include "host/model/RZPreferences.h"
#include "host/ui/paint/AFXPreferredColor.h"
#include "host/ui/paint/CDC.h"

COLORREF AFXControlLook::ButtonFace() { return AFXPreferredColor(kPrefButtonColor); }
COLORREF AFXControlLook::ButtonPressed() { return AFXPreferredColor(kPrefPressedColor); }
COLORREF AFXControlLook::ButtonText() { return RGB(0, 0, 0); }
COLORREF AFXControlLook::DisabledText() { return AFXPreferredColor(kPrefDisabledTextColor); }
COLORREF AFXControlLook::WindowBackground() { return AFXPreferredColor(kPrefBackgroundColor); }
COLORREF AFXControlLook::FieldBackground() { return AFXPreferredColor(kPrefEditorColor); }
COLORREF AFXControlLook::FieldText() { return AFXPreferredColor(kPrefTextColor); }
COLORREF AFXControlLook::SelectionBackground() { return AFXPreferredColor(kPrefSelectedBackColor); }
COLORREF AFXControlLook::SelectionText() { return RGB(0, 0, 0); }
COLORREF AFXControlLook::Light() { return AFXPreferredColor(kPrefFrameLightColor); }
COLORREF AFXControlLook::Highlight() { return AFXPreferredColor(kPrefFrameHighlightColor); }
COLORREF AFXControlLook::Shadow() { return AFXPreferredColor(kPrefFrameShadowColor); }
COLORREF AFXControlLook::DarkShadow() { return AFXPreferredColor(kPrefFrameDarkShadowColor); }

void AFXControlLook::DrawRaised(CDC& dc, const CRect& rect) {
  CRect inner = rect;
  dc.Draw3dRect(inner, Light(), DarkShadow());
  // The second ring lies just inside the first: for a rect from 0,0 to 20,10 it runs from 1,1 to
  // 19,9.
  inner.DeflateRect(1, 1);
  dc.Draw3dRect(inner, Highlight(), Shadow());
}

// Besides swapping light and dark, this puts the raised frame's inner pair of colours on the outer
// ring and its outer pair on the inner ring.
void AFXControlLook::DrawSunken(CDC& dc, const CRect& rect) {
  CRect inner = rect;
  dc.Draw3dRect(inner, Shadow(), Highlight());
  inner.DeflateRect(1, 1);
  dc.Draw3dRect(inner, DarkShadow(), Light());
}
