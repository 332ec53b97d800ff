#pragma once
// One thing a person did in the page, as the page's message reader understood it. Points are
// in the client coordinates of the top-level window named by `window`.
#include <cstdint>
#include <string>
#include <vector>

#include "host/ui/CPoint.h"

struct RZPageEvent {
  enum class Kind {
    kSize,              // the page's drawing area is `point.x` by `point.y` pixels
    kMouse,             // `action` of `button` at `point` of `window`
    kWheel,             // `notches` turns (positive: away from the person) at `point` of `window`
    kKey,               // the virtual key `key`
    kText,              // typed or composed characters `text`
    kMenuChoice,        // the command `command` of the pop-up menu shown (0: dismissed)
    kScroll,            // the scroll bar of `window` (a control) moved to `position`
    kClipboardText,     // the browser's clipboard holds `text`
    kClipboardPicture,  // the browser's clipboard holds the picture `bytes` (PNG or JPEG)
    kDropPicture,       // the picture file `bytes` was dropped at `point` of `window`
    kFileChosen,        // the file dialog's form sent the chosen file's `bytes`, its extension `text` (may be empty)
    kFileCancelled,     // the file dialog's form was cancelled
    kClose,             // the close box of `window`
  };
  enum class MouseAction { kDown, kUp, kMove, kDoubleClick };
  enum class Button { kLeft, kMiddle, kRight };

  Kind kind = Kind::kSize;
  std::uint64_t window = 0;
  CPoint point;
  MouseAction action = MouseAction::kMove;
  Button button = Button::kLeft;
  // MK_SHIFT, MK_CONTROL and MK_ALT held, and for mouse input the buttons held (MK_LBUTTON ...).
  unsigned modifiers = 0;
  int notches = 0;
  unsigned key = 0;
  unsigned command = 0;
  int position = 0;
  std::string text;
  std::vector<std::uint8_t> bytes;
};
