#pragma once
// A section of references to stored objects (the recipes used by the menus handed to a
// service). An object is reached by dereferencing its reference when asked for; a reference
// that no longer resolves gives no object, and its name, type and flags come from the
// reference itself.
#include <cstdint>
#include <string>
#include <vector>

#include "selection/RZSectionList.h"

class RZPersistentReferenceSectionList : public RZSectionList {
 public:
  // The list keeps `owner` (which may be empty) alive. Requires: made with new; it lives
  // by reference count (RTCRCPtr) from then on.
  explicit RZPersistentReferenceSectionList(AFXPtrLock<RZRTCObject> owner);

  // Appends the reference (with its auxiliary properties) under `key`, with value 0.
  void Add(RZPersistentReference reference, std::uint32_t key);

  AFXPtrLock<RZRTCObject> GetObjectAt(int position) override;
  RZPersistentReference GetReferenceAt(int position) override;

  int GetCount() override;
  void GetHandleAt(int position, RTCObjectHandle& handle) override;
  std::string& GetNameAt(int position, std::string& name) override;
  RTCTag GetObjectTypeAt(int position) override;
  std::int32_t GetFlagsAt(int position) override;
  void GetKeyAt(int position, std::uint32_t& key) override;
  int GetValueAt(int position) override;
  void SetValueAt(int position, int value) override;

 private:
  static std::size_t At(int position) { return static_cast<std::size_t>(position); }

  std::vector<RZPersistentReference> references_;
  std::vector<std::uint32_t> keys_;
  std::vector<std::int32_t> values_;
};
