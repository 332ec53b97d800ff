/*
 * Answers lookups of stored documents by asking the object factory's store on each call, keeping
 * no list of its own. Without a store, the lookups report nothing found. Announcing a change is a
 * separate step that leaves the store alone.
 */
#include "host/model/RZWorldMap.h"

#include <algorithm>

#include "host/model/RZObjectFactory.h"

RZWorldMap& RZWorldMap::Instance() {
  static RZWorldMap* map = new RZWorldMap();  // lives as long as the process
  return *map;
}

int RZWorldMap::GetDocNames(RTCTag kind, std::vector<std::string>& names) {
  RZStore* store = RZObjectFactory::Instance().GetStore();
  names = store ? store->GetDocNames(kind) : std::vector<std::string>();
  // Byte order, so "Zeta" comes before "apple".
  std::sort(names.begin(), names.end());
  return static_cast<int>(names.size());
}

std::vector<std::string> RZWorldMap::GetDocNames(RTCTag kind) {
  std::vector<std::string> names;
  GetDocNames(kind, names);
  return names;
}

int RZWorldMap::DocExists(RTCTag kind, const std::string& name) {
  RZStore* store = RZObjectFactory::Instance().GetStore();
  return store && store->DocExists(kind, name) ? 1 : 0;
}

int RZWorldMap::GetDocReference(RTCTag kind, const std::string& name, RZPersistentReference& reference) {
  // On 0 the caller's `reference` keeps its old value.
  if (!DocExists(kind, name)) {
    return 0;
  }
  reference = RZPersistentReference(kind, name);
  return 1;
}

std::string RZWorldMap::GetDocPath(RTCTag kind, const std::string& name) {
  RZStore* store = RZObjectFactory::Instance().GetStore();
  const std::optional<RZStoredDocument> stored = store ? store->LoadDoc(kind, name) : std::nullopt;
  if (!stored) {
    return std::string();
  }
  // A loaded document implies a store, hence no second null check. Path "a" with file "b" gives
  // "a#b".
  return stored->file.empty() ? store->GetPath() : store->GetPath() + "#" + stored->file;
}

std::int64_t RZWorldMap::GetFileDefaultCollectionId(RTCTag /*kind*/) { return 1; }

void RZWorldMap::BroadcastChanged(RTCTag kind) {
  RZRTCObjectChanged notice(this, kind);
  Notify(notice);
}
