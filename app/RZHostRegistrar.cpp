/*
 * Keeps a list of accepted registrations: both Register methods go through Accept, and
 * UnregisterService takes a service out again.
 */
#include "app/RZHostRegistrar.h"

#include <algorithm>

int RZHostRegistrar::Accept(const char* what, RTCTag kind, std::string verb, std::string pluginName) {
  // Refused requests count too. With refuse_ at 2, the first is accepted, the second refused, the
  // third accepted; 0 never matches because counting starts at 1.
  if (++asked_ == refuse_) {
    return 0;
  }
  accepted_.push_back({what, kind, std::move(verb), std::move(pluginName)});
  return 1;
}

int RZHostRegistrar::RegisterService(RTCTag kind, std::string verb, std::string pluginName) {
  return Accept("service", kind, std::move(verb), std::move(pluginName));
}

int RZHostRegistrar::RegisterView(RTCTag kind, std::string verb, std::string pluginName) {
  return Accept("view", kind, std::move(verb), std::move(pluginName));
}

int RZHostRegistrar::UnregisterService(RTCTag kind, std::string verb, std::string pluginName) {
  const auto found = std::find_if(accepted_.begin(), accepted_.end(), [&](const Registration& r) {
    return r.what == "service" && r.kind == kind && r.verb == verb && r.pluginName == pluginName;
  });
  if (found == accepted_.end()) {
    return 0;
  }
  // Removes the first match only, so a duplicate registration stays.
  accepted_.erase(found);
  return 1;
}

std::string RZHostRegistrar::Describe(const Registration& registration) {
  return registration.what + " " + RTCTagText(registration.kind) + " " + registration.verb + " " +
         registration.pluginName;
}
