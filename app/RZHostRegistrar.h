#pragma once
// The host program's registrar: it records the registrations it accepts, in order, and can
// be told to refuse one (by its number, from 1), so that a refusal can be tried out.
#include <string>
#include <vector>

#include "host/model/RZRegistrar.h"

class RZHostRegistrar final : public RZRegistrar {
 public:
  struct Registration {
    std::string what;  // "view" or "service"
    RTCTag kind;
    std::string verb;
    std::string pluginName;
  };

  // 0 refuses nothing.
  explicit RZHostRegistrar(int refuse = 0) : refuse_(refuse) {}

  int GetVersion() override { return 1; }
  int RegisterService(RTCTag kind, std::string verb, std::string pluginName) override;
  int UnregisterService(RTCTag kind, std::string verb, std::string pluginName) override;
  int RegisterView(RTCTag kind, std::string verb, std::string pluginName) override;

  const std::vector<Registration>& GetAccepted() const { return accepted_; }
  // "view MPln open VEVivodUVA"
  static std::string Describe(const Registration& registration);

 private:
  int Accept(const char* what, RTCTag kind, std::string verb, std::string pluginName);

  int refuse_;
  int asked_ = 0;
  std::vector<Registration> accepted_;
};
