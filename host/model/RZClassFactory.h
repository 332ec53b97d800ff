#pragma once
// What a plug-in's InitPlugin hands out: the factory of the objects that serve a verb on a
// kind of object (a view, a service). The host never destroys it through this interface.
#include <string>

#include "host/rtc/RTCTag.h"

class AFXObserver;

class RZClassFactory {
 public:
  // A new object that serves `verb` on `kind`, owned by the caller; null when none does.
  virtual AFXObserver* CreateObject(RTCTag kind, std::string verb) = 0;

 protected:
  ~RZClassFactory() = default;
};

// The plug-in's entry points, as the host looks them up.
using RZRegisterEntry = bool (*)(class RZRegistrar* registrar);
using RZInitPluginEntry = int (*)(RZClassFactory** out);
