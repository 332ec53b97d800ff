/*
 * Keeps a control's own font, if it has one, and gets the control's colours by sending its parent
 * a request to fill in.
 */
#include "host/ui/controls/AFXControl.h"

#include "host/ui/paint/AFXBrush.h"
#include "host/ui/paint/CDC.h"

void AFXControl::SetFont(const CFont& font, bool redraw) {
  font_ = font;
  if (redraw) Invalidate();
}

const CFont& AFXControl::GetFont() const {
  static const CFont defaultFont;
  return font_ ? *font_ : defaultFont;
}

CBrush AFXControl::AskColors(CDC& dc, unsigned kind, const CBrush& fallback) {
  AFXCtlColorRequest request;
  request.dc = &dc;
  request.control = this;
  request.kind = kind;
  CWnd* parent = GetParent();
  // The request is local, so the parent's answer is read as soon as SendTo returns.
  if (parent != nullptr) CWnd::SendTo(parent, AFXMessage::CtlColor(&request));
  return request.brush != nullptr ? CBrush(*request.brush) : fallback;
}

