#include "host/ui/controls/AFXControlLook.h"

#include "host/model/RZPreferences.h"
#include "host/ui/paint/CDC.h"

namespace {

COLORREF Pref(RZPrefID id) { return RZPreferences::Instance().GetColor(id) | 0x02000000u; }

}  // namespace

COLORREF AFXControlLook::ButtonFace() { return Pref(kPrefButtonColor); }
COLORREF AFXControlLook::ButtonPressed() { return Pref(kPrefPressedColor); }
COLORREF AFXControlLook::ButtonText() { return RGB(0, 0, 0); }
COLORREF AFXControlLook::DisabledText() { return Pref(kPrefDisabledTextColor); }
COLORREF AFXControlLook::WindowBackground() { return Pref(kPrefBackgroundColor); }
COLORREF AFXControlLook::FieldBackground() { return Pref(kPrefEditorColor); }
COLORREF AFXControlLook::FieldText() { return Pref(kPrefTextColor); }
COLORREF AFXControlLook::SelectionBackground() { return Pref(kPrefSelectedBackColor); }
COLORREF AFXControlLook::SelectionText() { return RGB(0, 0, 0); }
COLORREF AFXControlLook::Light() { return Pref(kPrefFrameLightColor); }
COLORREF AFXControlLook::Highlight() { return Pref(kPrefFrameHighlightColor); }
COLORREF AFXControlLook::Shadow() { return Pref(kPrefFrameShadowColor); }
COLORREF AFXControlLook::DarkShadow() { return Pref(kPrefFrameDarkShadowColor); }

void AFXControlLook::DrawRaised(CDC& dc, const CRect& rect) {
  CRect inner = rect;
  dc.Draw3dRect(inner, Light(), DarkShadow());
  inner.DeflateRect(1, 1);
  dc.Draw3dRect(inner, Highlight(), Shadow());
}

void AFXControlLook::DrawSunken(CDC& dc, const CRect& rect) {
  CRect inner = rect;
  dc.Draw3dRect(inner, Shadow(), Highlight());
  inner.DeflateRect(1, 1);
  dc.Draw3dRect(inner, DarkShadow(), Light());
}
