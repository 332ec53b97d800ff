#pragma once
// Loads a plug-in library and finds its two entry points.
#include <string>

#include "host/model/RZClassFactory.h"
#include "host/rtc/RTCStatus.h"

class RZPluginLoader {
 public:
  RZPluginLoader() = default;
  RZPluginLoader(const RZPluginLoader&) = delete;
  RZPluginLoader& operator=(const RZPluginLoader&) = delete;
  // Lets go of the library, which stays loaded until the process ends.
  ~RZPluginLoader();

  // Loads the library at `path` and checks that it has both entry points.
  RTCStatus Load(const std::string& path);

  RZRegisterEntry GetRegister() const { return register_; }
  RZInitPluginEntry GetInitPlugin() const { return initPlugin_; }

  // The plug-in library beside the running program.
  static std::string DefaultPath();

 private:
  void* handle_ = nullptr;
  RZRegisterEntry register_ = nullptr;
  RZInitPluginEntry initPlugin_ = nullptr;
};
