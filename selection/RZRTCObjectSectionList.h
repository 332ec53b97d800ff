#pragma once
// A section of live host objects (calendar days, menus, menu items, meal plans), each held
// by its entry for as long as the list lives.
#include <cstdint>
#include <string>
#include <vector>

#include "selection/RZRTCObjectStore.h"
#include "selection/RZSectionList.h"

class RZRTCObjectSectionList : public RZSectionList {
 public:
  // The list keeps `owner` (which may be empty) alive. Requires: made with new; it lives
  // by reference count (RTCRCPtr) from then on.
  explicit RZRTCObjectSectionList(AFXPtrLock<RZRTCObject> owner);

  // Appends an entry with value 0.
  void Add(AFXPtrLock<RZRTCObject> object, std::uint32_t key, std::int32_t flags);

  AFXPtrLock<RZRTCObject> GetObjectAt(int position) override;
  // The object's own reference (empty for an object inside a document).
  RZPersistentReference GetReferenceAt(int position) override;

  int GetCount() override;
  void GetHandleAt(int position, RTCObjectHandle& handle) override;
  // Live objects have no names here: `name` comes back as it was.
  std::string& GetNameAt(int position, std::string& name) override;
  RTCTag GetObjectTypeAt(int position) override;
  std::int32_t GetFlagsAt(int position) override;
  void GetKeyAt(int position, std::uint32_t& key) override;
  int GetValueAt(int position) override;
  void SetValueAt(int position, int value) override;

 private:
  RZRTCObjectStore& Entry(int position) { return entries_[static_cast<std::size_t>(position)]; }

  std::vector<RZRTCObjectStore> entries_;
};
