/*
 * Sends failure messages to one process-wide handler, or to standard error when none is set.
 * SetHandler returns the old handler so that a caller can restore it.
 */
#include "host/ui/AFXFailure.h"

#include <cstdio>

namespace {
AFXFailure::Handler& Current() {
  static AFXFailure::Handler handler;
  return handler;
}
}  // namespace

AFXFailure::Handler AFXFailure::SetHandler(Handler handler) {
  Handler previous = std::move(Current());
  Current() = std::move(handler);
  return previous;
}

void AFXFailure::Report(const std::string& message) {
  if (Current()) {
    Current()(message);
  } else {
    std::fprintf(stderr, "meals: %s\n", message.c_str());
  }
}
