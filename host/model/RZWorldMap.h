#pragma once
// The registry of stored documents by kind and name. Views follow it to hear when the set
// of menus or meal plans changes (RZRTCObjectChanged with the kind).
#include <cstdint>
#include <string>
#include <vector>

#include "host/model/RZPersistentReference.h"
#include "observe/AFXSubject.h"

class RZWorldMap : public AFXSubject, public AFXObserver {
 public:
  static RZWorldMap& Instance();

  // Fills `names` with the names of the stored documents of a kind, sorted; returns how many.
  int GetDocNames(RTCTag kind, std::vector<std::string>& names);
  std::vector<std::string> GetDocNames(RTCTag kind);
  int DocExists(RTCTag kind, const std::string& name);
  // Returns 1 and fills `reference` when the document exists.
  int GetDocReference(RTCTag kind, const std::string& name, RZPersistentReference& reference);
  // Where the document is kept: the store's file, with the document's own file when it has
  // one; empty when there is no such document.
  std::string GetDocPath(RTCTag kind, const std::string& name);
  std::int64_t GetFileDefaultCollectionId(RTCTag kind);

  // Tells the followers that the set of documents of a kind changed.
  void BroadcastChanged(RTCTag kind);

 private:
  RZWorldMap() = default;
};
