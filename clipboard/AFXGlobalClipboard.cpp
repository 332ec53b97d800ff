/*
 * Builds the shared wrapper on the first call and returns that same object afterwards.
 */
#include "clipboard/AFXGlobalClipboard.h"

AFXGlobalClipboard& AFXGlobalClipboard::Get() {
  static AFXGlobalClipboard* clipboard = new AFXGlobalClipboard;
  return *clipboard;
}
