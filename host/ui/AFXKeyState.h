#pragma once
// Which modifier keys and mouse buttons are held. The event loop sets it from each input
// message it dispatches (so a handler sees the state of the moment its input happened); the
// robot and the presented program feed the input.
#include "host/ui/AFXKeys.h"

class AFXKeyState {
 public:
  // The held keys and buttons as MK_ flags.
  static unsigned Get();
  static void Set(unsigned mkFlags);
  // Negative when the key or button `vk` (VK_SHIFT, VK_CONTROL, VK_MENU, VK_LBUTTON,
  // VK_RBUTTON, VK_MBUTTON) is held, else 0.
  static short GetKeyState(unsigned vk);
};

// The query window code uses: GetKeyState(VK_SHIFT) < 0 while Shift is held.
inline short GetKeyState(unsigned vk) { return AFXKeyState::GetKeyState(vk); }
