/*
 * Brings up the host and opens documents in views. Start must succeed first: it attaches the store
 * to the shared object factory and preferences, loads the plug-in and obtains the class factory.
 * OpenView then supplies the main window, and OpenViewIn joins a document from the object factory
 * with a view from the class factory.
 */
#include "app/RZMealsHost.h"

#include "app/services/RZHostServices.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/model/RZWorldMap.h"
#include "host/model/RZPreferences.h"

namespace {
// The menu a store without menus starts with.
constexpr const char* kFirstMenuName = "Nouveau menu";
}  // namespace

// The window goes first, which closes its view while store and plug-in are still there. The
// members then go in reverse order of declaration, so the store is destroyed last.
RZMealsHost::~RZMealsHost() {
  if (frame_) {
    frame_->DestroyWindow();
  }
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
  RZHostServices::Register(RZObjectFactory::Instance());

  status = loader_.Load(options.pluginPath.empty() ? RZPluginLoader::DefaultPath() : options.pluginPath);
  if (!status.ok()) {
    return status;
  }
  registrar_ = std::make_unique<RZHostRegistrar>(options.refuseRegistration);
  // A refusal is only recorded, for IsRegistered; Start goes on.
  registered_ = loader_.GetRegister()(registrar_.get());
  loader_.GetInitPlugin()(&factory_);
  if (!factory_) {
    return RTCStatus::Error("le module d'extension n'a pas donné de fabrique d'objets");
  }
  return RTCStatus::OK();
}

RTCStatus RZMealsHost::OpenView(RTCTag kind, const std::string& name, RZClassFactory& factory) {
  if (!frame_) {
    frame_ = std::make_unique<RZMainFrame>();
    if (!frame_->Create(CSize(1024, 720))) {
      // Dropped so that the next call tries again instead of finding a frame without a window.
      frame_.reset();
      return RTCStatus::Error("la fenêtre principale n'a pas pu être créée");
    }
  }
  return OpenViewIn(*frame_, kind, name, factory);
}

RTCStatus RZMealsHost::OpenViewIn(RZMainFrame& frame, RTCTag kind, const std::string& name) {
  return OpenViewIn(frame, kind, name, *factory_);
}

RTCStatus RZMealsHost::OpenViewIn(RZMainFrame& frame, RTCTag kind, const std::string& name, RZClassFactory& factory) {
  RZObjectFactory& documents = RZObjectFactory::Instance();
  AFXPtrLock<RZRTCObject> document = documents.OpenDoc(kind, name);
  // Only the calendar is created on demand; another kind that is absent gives the error below.
  if (!document && kind == kCalendarTag) {
    document = documents.CreateDoc(kind, name, name, RZWorldMap::Instance().GetFileDefaultCollectionId(kind));
  }
  if (!document) {
    return RTCStatus::Error("aucun document « " + name + " » de type " + RTCTagText(kind));
  }
  // `made` owns the object until the cast has succeeded, so an object of another type is freed on
  // the early return.
  std::unique_ptr<AFXObserver> made(factory.CreateObject(kind, vOpen));
  auto* view = dynamic_cast<RZSimpleView*>(made.get());
  if (!view) {
    return RTCStatus::Error("le module d'extension n'ouvre pas les documents de type " + RTCTagText(kind));
  }
  // Ownership passes to the unique_ptr built for ShowView on the next line; without the release,
  // the view would be deleted twice.
  made.release();
  if (!frame.ShowView(std::unique_ptr<RZSimpleView>(view), document)) {
    return RTCStatus::Error("la vue de « " + name + " » n'a pas pu créer sa fenêtre");
  }
  return RTCStatus::OK();
}

// A name already given is left alone, without checking that such a menu exists.
RTCStatus RZMealsHost::ChooseMenuToOpen(std::string* name) {
  if (!name->empty()) return RTCStatus::OK();
  const std::vector<std::string> names = RZWorldMap::Instance().GetDocNames(kMenuTag);
  if (!names.empty()) {
    *name = names.front();
    return RTCStatus::OK();
  }
  AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(
      kMenuTag, kFirstMenuName, "", RZWorldMap::Instance().GetFileDefaultCollectionId(kMenuTag));
  auto* menu = dynamic_cast<RZMenu*>(made.Get());
  if (menu == nullptr) return RTCStatus::Error("impossible de créer le premier menu");
  menu->SetTitle(kFirstMenuName);
  // Commit answers 0 on failure; `name` then stays empty.
  if (menu->Commit(0) == 0) return RTCStatus::Error("le premier menu n'a pas pu être enregistré : " + menu->GetLastError());
  *name = kFirstMenuName;
  return RTCStatus::OK();
}
