#pragma once
// The host program's core: it opens the store, loads the plug-in, takes its registrations
// and keeps its class factory.
#include <memory>
#include <string>

#include "app/RZHostRegistrar.h"
#include "app/RZPluginLoader.h"
#include "host/store/RZStore.h"

struct RZHostOptions {
  std::string storePath;   // empty: the default path
  std::string pluginPath;  // empty: beside the program
  int refuseRegistration = 0;
};

class RZMealsHost {
 public:
  RZMealsHost() = default;
  ~RZMealsHost();

  RTCStatus Start(const RZHostOptions& options);

  RZStore& GetStore() { return *store_; }
  const RZHostRegistrar& GetRegistrar() const { return *registrar_; }
  // Whether the plug-in's Register answered true.
  bool IsRegistered() const { return registered_; }
  RZClassFactory* GetFactory() const { return factory_; }

 private:
  std::unique_ptr<RZStore> store_;
  RZPluginLoader loader_;
  std::unique_ptr<RZHostRegistrar> registrar_;
  bool registered_ = false;
  RZClassFactory* factory_ = nullptr;
};
