#pragma once
// The host's look of controls: button faces, raised and sunken three-dimensional frames,
// field and selection colours, taken from the preferences (palette-relative).
#include "host/ui/CRect.h"
#include "host/ui/paint/AFXColor.h"

class CDC;

class AFXControlLook {
 public:
  static COLORREF ButtonFace();
  static COLORREF ButtonPressed();
  static COLORREF ButtonText();
  static COLORREF DisabledText();
  static COLORREF WindowBackground();  // dialogs and labels
  static COLORREF FieldBackground();
  static COLORREF FieldText();
  static COLORREF SelectionBackground();
  static COLORREF SelectionText();
  static COLORREF Light();       // outer top-left of a raised frame
  static COLORREF Highlight();   // inner top-left
  static COLORREF Shadow();      // inner bottom-right
  static COLORREF DarkShadow();  // outer bottom-right

  // Two-pixel frames inside `rect`: raised (light top-left) or sunken (the same reversed).
  static void DrawRaised(CDC& dc, const CRect& rect);
  static void DrawSunken(CDC& dc, const CRect& rect);
};
