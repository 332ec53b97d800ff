#pragma once
// The host program's core: it opens the store, loads the plug-in, takes its registrations
// and keeps its class factory.
#include <memory>
#include <string>

#include "app/RZHostRegistrar.h"
#include "app/RZMainFrame.h"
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

  // Opens the document of that kind and name (the calendar is made when absent) in a view
  // that `factory` makes for vOpen, shown in the main window (made on first use).
  RTCStatus OpenView(RTCTag kind, const std::string& name, RZClassFactory& factory);
  RTCStatus OpenView(RTCTag kind, const std::string& name) { return OpenView(kind, name, *factory_); }
  RZMainFrame* GetMainFrame() const { return frame_.get(); }
  // The same in a main window of the caller's (the served program gives each page its own).
  RTCStatus OpenViewIn(RZMainFrame& frame, RTCTag kind, const std::string& name);
  RTCStatus OpenViewIn(RZMainFrame& frame, RTCTag kind, const std::string& name, RZClassFactory& factory);
  // The menu the Meals window opens on when none is asked for (`name` empty): the first
  // stored, else a new one ("Nouveau menu"), made and committed.
  static RTCStatus ChooseMenuToOpen(std::string* name);

 private:
  std::unique_ptr<RZStore> store_;
  RZPluginLoader loader_;
  std::unique_ptr<RZHostRegistrar> registrar_;
  bool registered_ = false;
  RZClassFactory* factory_ = nullptr;
  std::unique_ptr<RZMainFrame> frame_;
};
