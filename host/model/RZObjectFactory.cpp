/*
 * Keeps one live object per open document, keyed by kind and name, between the windows and the
 * attached store. Creating and opening enter a document in open_ only once the store has accepted
 * or delivered it; renaming and deleting change the store first and the table after. The table
 * holds plain pointers that do not keep documents alive, so a document must be forgotten before it
 * goes. Services are made by registered makers and belong to the factory until released, and
 * commits asked for during work wait for RunIdleTasks.
 */
#include "host/model/RZObjectFactory.h"

#include "host/model/RZCalendar.h"
#include "host/model/RZIngredientList.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZService.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/rtc/RTCListCodec.h"

const RZObjectFactory::InstanceAccess RZObjectFactory::_instance{};

RZObjectFactory& RZObjectFactory::Instance() {
  // Never deleted, so code that runs during process exit can still reach it.
  static RZObjectFactory* factory = new RZObjectFactory();  // lives as long as the process
  return *factory;
}

RZObjectFactory::RZObjectFactory() = default;

void RZObjectFactory::AttachStore(RZStore* store) { store_ = store; }

// A new kind of document has to be added here, or CreateDoc and OpenDoc return null for it.
RZRTCObject* RZObjectFactory::MakeDocument(RTCTag kind) {
  if (kind == kMenuTag) return new RZMenu();
  if (kind == kMealplanTag) return new RZPlanner();
  if (kind == kCalendarTag) return new RZCalendar();
  if (kind == kRecipe) return new RZRecipe();
  if (kind == kIngrList) return new RZIngredientList();
  return nullptr;
}

AFXPtrLock<RZRTCObject> RZObjectFactory::CreateDoc(RTCTag kind, const std::string& name,
                                                   const std::string& file, std::int64_t collection) {
  // The name must be free both among the open objects and in the store.
  if (!store_ || name.empty() || open_.count({kind, name}) != 0 || store_->DocExists(kind, name)) {
    return nullptr;
  }
  RZRTCObject* document = MakeDocument(kind);
  if (!document) {
    return nullptr;
  }
  // The lock holds the new object from here on, so the early return below needs no delete.
  AFXPtrLock<RZRTCObject> lock(document);
  document->record_->name = name;
  document->record_->file = file;
  document->record_->collection = collection;
  if (!document->WriteToStore(*store_, RZStoredDocument{kind, name, file, collection, {}}).ok()) {
    return nullptr;
  }
  open_[{kind, name}] = document;
  // Announced after the entry is made, so a listener that opens the document gets this same
  // object.
  RZWorldMap::Instance().BroadcastChanged(kind);
  return lock;
}

AFXPtrLock<RZRTCObject> RZObjectFactory::OpenDoc(RTCTag kind, const std::string& name) {
  // An open document is handed out as it is, unsaved changes included, rather than loaded a second
  // time.
  const auto found = open_.find({kind, name});
  if (found != open_.end()) {
    return found->second;
  }
  const std::optional<RZStoredDocument> stored = store_ ? store_->LoadDoc(kind, name) : std::nullopt;
  RZRTCObject* document = stored ? MakeDocument(kind) : nullptr;
  if (!document) {
    return nullptr;
  }
  AFXPtrLock<RZRTCObject> lock(document);
  document->record_->name = stored->name;
  document->record_->file = stored->file;
  document->record_->collection = stored->collection;
  document->record_->status = 0;
  if (!document->ReadFromStore(*store_, *stored).ok()) {
    return nullptr;
  }
  // Entered only after a complete read, so a document that fails to load is not found by the next
  // OpenDoc.
  open_[{kind, name}] = document;
  return lock;
}

void RZObjectFactory::ForgetDocument(RZRTCObject* document) {
  idleCommits_.erase(document);
  const auto found = open_.find({document->GetObjectType(), document->record_->name});
  // The pointer is compared too: an object that was never entered, such as one whose load failed,
  // must not remove another object's entry of the same name.
  if (found != open_.end() && found->second == document) {
    open_.erase(found);
  }
}

// The document's own record keeps the old name throughout, as both the store call and the erase
// need it. ForgetDocument looks the entry up by that field, so the record must take the new name
// once this succeeds. Renaming an open document to its present name is refused as taken.
RTCStatus RZObjectFactory::RenameDocument(RZRTCObject* document, const std::string& name) {
  const RTCTag kind = document->GetObjectType();
  if (name.empty()) {
    return RTCStatus::Error("Le nom ne peut pas être vide.");
  }
  if (!store_) {
    return RTCStatus::Error("Aucun fichier de données n'est ouvert.");
  }
  if (open_.count({kind, name}) != 0 || store_->DocExists(kind, name)) {
    return RTCStatus::Error("Le nom « " + name + " » est déjà pris.");
  }
  RTCStatus status = store_->RenameDoc(kind, document->record_->name, name);
  if (!status.ok()) {
    return status;
  }
  open_.erase({kind, document->record_->name});
  open_[{kind, name}] = document;
  RZWorldMap::Instance().BroadcastChanged(kind);
  return status;
}

RTCStatus RZObjectFactory::DeleteDocument(RZRTCObject* document) {
  if (!store_) {
    return RTCStatus::Error("Aucun fichier de données n'est ouvert.");
  }
  const RTCTag kind = document->GetObjectType();
  RTCStatus status = store_->DeleteDoc(kind, document->record_->name);
  if (!status.ok()) {
    return status;
  }
  // Comes after the store's success, so a refused deletion leaves the document open. It also drops
  // a waiting idle commit, which would otherwise run for a deleted document.
  ForgetDocument(document);
  RZWorldMap::Instance().BroadcastChanged(kind);
  return status;
}

RTCStatus RZObjectFactory::SetState(const std::string& key, const AFXState& state, const std::string& window) {
  if (!store_) {
    return RTCStatus::Error("Aucun fichier de données n'est ouvert.");
  }
  RTCPropertyList list;
  state.WriteTo(list);
  return store_->SaveState(key, window, RTCEncodeList(list));
}

bool RZObjectFactory::GetState(const std::string& key, AFXState& into, const std::string& window) {
  const std::optional<RZBytes> bytes = store_ ? store_->LoadState(key, window) : std::nullopt;
  RTCPropertyList list;
  // Each step runs only if the one before succeeded, so `into` is not touched when nothing is
  // stored or the bytes do not decode.
  return bytes && RTCDecodeList(*bytes, list).ok() && into.ReadFrom(list);
}

RZService* RZObjectFactory::GetServiceForKind(CWnd* window, RTCTag kind, const std::string& verb) {
  const auto found = services_.find({kind, verb});
  RZService* service = found == services_.end() ? nullptr : found->second(window);
  // Recording the service is what lets ReleaseService delete it later; a maker may also return
  // null, which is not recorded.
  if (service) {
    handedOut_.insert(service);
  }
  return service;
}

// Unlike GetServiceForKind, this also binds the service to its subject through Init before handing
// it out.
RZService* RZObjectFactory::GetService(CWnd* window, RZObject* subject, const std::string& verb) {
  if (!subject) {
    return nullptr;
  }
  RZService* service = GetServiceForKind(window, subject->GetObjectType(), verb);
  if (service) {
    service->Init(0, subject);
  }
  return service;
}

int RZObjectFactory::IsServiceAvailable(RTCTag kind, const std::string& verb) {
  return services_.count({kind, verb}) != 0 ? 1 : 0;
}

void RZObjectFactory::RegisterService(RTCTag kind, const std::string& verb, ServiceMaker maker) {
  services_[{kind, verb}] = std::move(maker);
}

void RZObjectFactory::ReleaseService(RZService* service) {
  // Only a service still on record is deleted, so null or a pointer the factory did not hand out
  // is ignored.
  if (handedOut_.erase(service) != 0) {
    delete service;
  }
}

int RZObjectFactory::ExecuteVerb(CWnd* window, const RZPersistentReference& reference, const std::string& verb) {
  // The lock keeps the document for the whole of Perform. If it cannot be opened, GetService
  // receives null and the result is 0, the same as when no service exists.
  AFXPtrLock<RZRTCObject> document = OpenDoc(reference.GetRZObjectType(), reference.GetName());
  RZService* service = GetService(window, document, verb);
  if (!service) {
    return 0;
  }
  const int result = service->Perform(0);
  ReleaseService(service);
  return result;
}

// The set keeps one entry per document, so ten changes before the next idle moment lead to one
// commit.
void RZObjectFactory::CommitAtIdle(RZRTCObject* document) { idleCommits_.insert(document); }

void RZObjectFactory::RunIdleTasks() {
  // A commit may run code that asks for more; take the current set first.
  const std::set<RZRTCObject*> pending = std::move(idleCommits_);
  // A moved-from set has no guaranteed content; clearing it makes sure that requests made during
  // the commits start from an empty set.
  idleCommits_.clear();
  for (RZRTCObject* document : pending) {
    AFXPtrLock<RZRTCObject> hold(document);
    document->Commit(0);
  }
}

// Open documents, the attached store and services already handed out are left in place.
void RZObjectFactory::Reset() {
  services_.clear();
  idleCommits_.clear();
}
