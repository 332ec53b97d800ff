/*
 * Keeps one process-wide set of held MK_ flags and answers key queries from it.
 */
#include "host/ui/AFXKeyState.h"

namespace {
unsigned& Held() {
  static unsigned held = 0;
  return held;
}
}  // namespace

unsigned AFXKeyState::Get() { return Held(); }

void AFXKeyState::Set(unsigned mkFlags) { Held() = mkFlags; }

short AFXKeyState::GetKeyState(unsigned vk) {
  unsigned flag = 0;
  switch (vk) {
    case VK_SHIFT: flag = MK_SHIFT; break;
    case VK_CONTROL: flag = MK_CONTROL; break;
    case VK_MENU: flag = MK_ALT; break;
    case VK_LBUTTON: flag = MK_LBUTTON; break;
    case VK_RBUTTON: flag = MK_RBUTTON; break;
    case VK_MBUTTON: flag = MK_MBUTTON; break;
    default: return 0;
  }
  // With Held() at 5 (MK_SHIFT | MK_LBUTTON), VK_SHIFT gives 5 & 4, so -128; VK_CONTROL gives 5 &
  // 8, so 0.
  return (Held() & flag) != 0 ? static_cast<short>(-128) : static_cast<short>(0);
}
