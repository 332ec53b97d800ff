#pragma once
// One entry of an RZRTCObjectSectionList: a live object, held for the entry's lifetime, with
// the key and flags it was added with and a value the host may set. A copy takes its own
// hold on the object.
#include <cstdint>

#include "host/model/RZRTCObject.h"

class RZRTCObjectStore {
 public:
  RZRTCObjectStore(AFXPtrLock<RZRTCObject> object, std::uint32_t key, std::int32_t flags)
      : object(object), key(key), flags(flags) {}
  RZRTCObjectStore(const RZRTCObjectStore&) = default;
  RZRTCObjectStore& operator=(const RZRTCObjectStore&) = default;
  virtual ~RZRTCObjectStore() = default;

  AFXPtrLock<RZRTCObject> object;
  std::uint32_t key;
  std::int32_t flags;
  std::int32_t value = 0;
};
