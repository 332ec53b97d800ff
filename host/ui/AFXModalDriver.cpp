/*
 * Holds the single installed driver; Set hands back the previous one so callers can restore it.
 */
#include "host/ui/AFXModalDriver.h"

namespace {
AFXModalDriver* installed = nullptr;
}  // namespace

AFXModalDriver* AFXModalDriver::Get() { return installed; }

AFXModalDriver* AFXModalDriver::Set(AFXModalDriver* driver) {
  AFXModalDriver* previous = installed;
  installed = driver;
  return previous;
}
