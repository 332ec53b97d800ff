/*
 * Notes the handle of each window painted, then passes the paint on to the painter it replaced.
 */
#include "app/serve/RZPaintWatch.h"

RZPaintWatch::RZPaintWatch() : inner_(AFXPainter::Get()) { AFXPainter::Set(this); }

RZPaintWatch::~RZPaintWatch() { AFXPainter::Set(inner_); }

void RZPaintWatch::Paint(CWnd& window) {
  painted_.insert(window.GetSafeHwnd());
  paintedTops_.insert(window.GetTopLevelParent()->GetSafeHwnd());
  if (inner_ != nullptr) {
    inner_->Paint(window);
  } else {
    // With no painter behind, the window must still be validated here, or it would stay due for
    // painting.
    window.ValidateRect();
  }
}
