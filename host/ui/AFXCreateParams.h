#pragma once
// What a window is created with. `rect` is in the parent's client coordinates for a child,
// in screen coordinates for a top-level window.
#include <string>

#include "host/ui/CRect.h"

struct AFXCreateParams {
  std::string className;  // the control class ("Button", "RichEdit", ...); may stay empty
  std::string text;       // UTF-8
  unsigned style = 0;     // WS_ bits and the class's own low bits
  CRect rect;
  unsigned id = 0;        // the control id
};
