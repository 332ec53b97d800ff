#pragma once
// The process's one clipboard wrapper: every piece of the plug-in that registers a format
// or tests, reads or writes the clipboard goes through it, so that their opens nest.
#include "clipboard/AFXClipboard.h"

class AFXGlobalClipboard : public AFXClipboard {
 public:
  // The instance, made with nothing open on first use and never destroyed (data sources
  // and late callers may still reach it while the process ends).
  static AFXGlobalClipboard& Get();

 private:
  AFXGlobalClipboard() = default;
};
