#pragma once
// What the host hands to a plug-in's Register: the table through which the plug-in
// declares the verbs it serves on which kinds of objects. Each registration answers
// non-zero when the host accepts it.
#include <string>

#include "host/rtc/RTCTag.h"

class RZRegistrar {
 public:
  // The version of this table the host speaks.
  virtual int GetVersion() = 0;
  virtual int RegisterService(RTCTag kind, std::string verb, std::string pluginName) = 0;
  // Withdraws a service registration; answers non-zero when there was one.
  virtual int UnregisterService(RTCTag kind, std::string verb, std::string pluginName) = 0;
  virtual int RegisterView(RTCTag kind, std::string verb, std::string pluginName) = 0;

 protected:
  ~RZRegistrar() = default;  // the host owns its registrar
};
