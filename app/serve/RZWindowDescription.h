#pragma once
// What the page is sent of one top-level window: its place and size, its caption, its
// drawing, the controls in it with their role and name (so that assistive tools and tests
// find them), and the scroll bars of its scrolling controls.
//
// The drawing is one layer per visible window of the tree, in painting order (a window, then
// its children from the last to the first), each clipped to its window: a window's own
// display list as SVG, texts kept as text. A layer's picture is sent only when it changed,
// so that a keystroke in a field sends that field's picture, not the whole window's.
//
// As JSON: {"id","x","y","w","h","title","enabled",
//           "layers":[{"id","parent","x","y","w","h","svg"?}],
//           "controls":[{"id","role","name","x","y","w","h","enabled","checked"?,"value"?,
//                        "items"?:[{"role","name","x","y","w","h","enabled","expanded"?,"selected"?}]}],
//           "scroll":[{"id","name","x","y","w","h","pos","range","page"}]}
// ("items": the titles of a menu bar, the tabs of a tab list) with the window's own x and y on the screen, a
// layer's in its parent's client coordinates (parent 0: the window itself, at 0, 0), and the
// rest in the window's client coordinates.
#include <functional>
#include <optional>
#include <string>

class CWnd;

class RZWindowDescription {
 public:
  // The picture of `window` alone, its children left out (they are layers of their own);
  // with no ground, so that what the window does not paint shows its parent.
  static std::string Picture(CWnd& window);
  // The picture to send for a window's layer; none when the page has it already.
  using PictureSource = std::function<std::optional<std::string>(CWnd& window)>;

  // Requires: `window` is a live top-level window.
  static std::string Describe(CWnd& window, const PictureSource& pictures);
};
