#include "app/RZMealsHost.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZPreferences.h"

RZMealsHost::~RZMealsHost() {
  // Documents still open are committed where they ask for it before the store goes.
  RZObjectFactory::Instance().RunIdleTasks();
  RZPreferences::Instance().AttachStore(nullptr);
  RZObjectFactory::Instance().AttachStore(nullptr);
}

RTCStatus RZMealsHost::Start(const RZHostOptions& options) {
  const std::string storePath = options.storePath.empty() ? RZStore::DefaultPath() : options.storePath;
  RTCStatus status = RZStore::Open(storePath, store_);
  if (!status.ok()) {
    return status;
  }
  RZObjectFactory::Instance().AttachStore(store_.get());
  RZPreferences::Instance().AttachStore(store_.get());

  status = loader_.Load(options.pluginPath.empty() ? RZPluginLoader::DefaultPath() : options.pluginPath);
  if (!status.ok()) {
    return status;
  }
  registrar_ = std::make_unique<RZHostRegistrar>(options.refuseRegistration);
  registered_ = loader_.GetRegister()(registrar_.get());
  loader_.GetInitPlugin()(&factory_);
  if (!factory_) {
    return RTCStatus::Error("le module d'extension n'a pas donné de fabrique d'objets");
  }
  return RTCStatus::OK();
}
