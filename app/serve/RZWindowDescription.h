#pragma once
// What the page is sent of one top-level window: its place and size, its caption, its
// drawing (the display list of the window and its descendants, as SVG, texts kept as text),
// the controls in it with their role and name (so that assistive tools and tests find
// them), and the scroll bars of its scrolling controls.
//
// As JSON: {"id","x","y","w","h","title","enabled","svg",
//           "controls":[{"id","role","name","x","y","w","h","enabled","checked"?,"value"?}],
//           "scroll":[{"id","x","y","w","h","pos","range","page"}]}
// with places in the window's client coordinates, except its own x and y (screen).
#include <string>

class CWnd;

class RZWindowDescription {
 public:
  // The width of a drawn scroll bar, over the right edge of its control.
  static constexpr int kScrollBarWidth = 12;

  // Requires: `window` is a live top-level window.
  static std::string Describe(CWnd& window);
};
