#pragma once
// What the control tests ask of a painted window.
#include <string>

#include "host/ui/CWnd.h"
#include "host/ui/paint/AFXWindowPainter.h"

// Whether `window` paints `text` as one of its lines.
inline bool ShowsText(CWnd& window, const std::string& text) {
  const AFXDisplayList painted = AFXWindowPainter::Snapshot(window);
  return painted.FindText(text) != nullptr;
}
