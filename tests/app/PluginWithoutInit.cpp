// A plug-in with Register but no InitPlugin.
#include "host/model/RZRegistrar.h"

extern "C" __attribute__((visibility("default"))) bool Register(RZRegistrar* /*registrar*/) { return true; }
