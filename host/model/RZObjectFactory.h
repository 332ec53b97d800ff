#pragma once
// The host's object factory: it makes, opens and keeps track of stored documents (one
// object per open document), keeps view states, and hands out services by verb.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "host/model/AFXState.h"
#include "host/model/RZRTCObject.h"
#include "host/store/RZStore.h"

class CWnd;
class RZService;

class RZObjectFactory {
 public:
  static RZObjectFactory& Instance();
  // `RZObjectFactory::_instance->OpenDoc(...)`: the factory, made on first use.
  struct InstanceAccess {
    RZObjectFactory* operator->() const { return &Instance(); }
    RZObjectFactory& operator*() const { return Instance(); }
  };
  static const InstanceAccess _instance;

  // Makes a service for a window; the factory owns what it returns until ReleaseService.
  using ServiceMaker = std::function<RZService*(CWnd* window)>;

  // The store documents live in; null until the host program opens one.
  void AttachStore(RZStore* store);
  RZStore* GetStore() const { return store_; }

  // A new document of that kind and name, stored at once (empty) so that its name is
  // taken; null when the name is empty or taken, or the store refused it.
  AFXPtrLock<RZRTCObject> CreateDoc(RTCTag kind, const std::string& name, const std::string& file,
                                    std::int64_t collection);
  // The open object of that document, or the document loaded from the store; null when
  // there is none (or its data does not decode).
  AFXPtrLock<RZRTCObject> OpenDoc(RTCTag kind, const std::string& name);

  // View states, by key and window name.
  RTCStatus SetState(const std::string& key, const AFXState& state, const std::string& window);
  // Fills `into` with the stored state; false when there is none or it does not read.
  bool GetState(const std::string& key, AFXState& into, const std::string& window);

  // Services, in the order of the host's table.
  virtual RZService* GetServiceForKind(CWnd* window, RTCTag kind, const std::string& verb);
  virtual RZService* GetService(CWnd* window, RZObject* subject, const std::string& verb);
  virtual int IsServiceAvailable(RTCTag kind, const std::string& verb);
  virtual void RegisterService(RTCTag kind, const std::string& verb, ServiceMaker maker);
  virtual void ReleaseService(RZService* service);

  // Runs the verb on the referenced document through the service that serves it; 0 when
  // none does.
  int ExecuteVerb(CWnd* window, const RZPersistentReference& reference, const std::string& verb);

  // Commits the documents that asked for it (the calendar, after each change). The host
  // calls this when its event loop is idle.
  void CommitAtIdle(RZRTCObject* document);
  void RunIdleTasks();

  // Forgets every service and state, for tests.
  void Reset();

 private:
  friend class RZRTCObject;
  using DocKey = std::pair<RTCTag, std::string>;

  RZObjectFactory();
  virtual ~RZObjectFactory() = default;

  RZRTCObject* MakeDocument(RTCTag kind);
  void ForgetDocument(RZRTCObject* document);
  RTCStatus RenameDocument(RZRTCObject* document, const std::string& name);
  RTCStatus DeleteDocument(RZRTCObject* document);

  RZStore* store_ = nullptr;
  std::map<DocKey, RZRTCObject*> open_;
  std::set<RZRTCObject*> idleCommits_;
  std::map<std::pair<RTCTag, std::string>, ServiceMaker> services_;
  std::set<RZService*> handedOut_;
};
