/*
 * Draws a push button as one of four pictures, chosen from the window's state at each paint. The
 * up picture is the key one: it stands in for any missing state, sets the size, and without it
 * painting falls back to the plain button.
 */
#include "host/ui/controls/AFXBitmapButton.h"

#include "host/ui/paint/CDC.h"
#include "host/ui/resources/RZResources.h"

bool AFXBitmapButton::LoadBitmaps(unsigned up, unsigned down, unsigned focused, unsigned disabled) {
  const unsigned ids[4] = {up, down, focused, disabled};
  for (int i = 0; i < 4; ++i) {
    // Cleared first, so that an id of 0 also drops a picture loaded earlier.
    pictures_[i].Clear();
    if (ids[i] != 0) pictures_[i].LoadFromResource(ids[i], kResImage);
  }
  Invalidate();
  return pictures_[kUp].IsValid();
}

AFXBitmapButton::State AFXBitmapButton::GetShownState() const {
  // Disabled wins over pressed, and pressed over focused. A pressed button without a down picture
  // shows the up picture, even if it has a focused one.
  State state = kUp;
  if (!IsWindowEnabled()) {
    state = kDisabled;
  } else if (IsPressed()) {
    state = kDown;
  } else if (IsFocused()) {
    state = kFocused;
  }
  return pictures_[state].IsValid() ? state : kUp;
}

void AFXBitmapButton::SizeToContent() {
  if (!pictures_[kUp].IsValid()) return;
  CRect r = GetWindowRect();
  // The window rectangle is in screen coordinates, while MoveWindow places a child within its
  // parent; the top left corner stays where it was.
  if (CWnd* parent = GetParent()) parent->ScreenToClient(&r);
  MoveWindow(CRect(r.TopLeft(), pictures_[kUp].GetSize()));
}

void AFXBitmapButton::PaintPushButton(CDC& dc, const CRect& rect) {
  if (!pictures_[kUp].IsValid()) {
    CButton::PaintPushButton(dc, rect);
    return;
  }
  pictures_[GetShownState()].DrawCentered(dc, rect);
}
