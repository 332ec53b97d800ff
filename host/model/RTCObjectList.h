#pragma once
// An ordered list of host objects as the host reads it: how many, and for each position the
// object's handle, name, type tag and flags. Positions count from 0.
#include <cstdint>
#include <string>

#include "host/model/RTCObjectHandle.h"
#include "host/model/RTCRCObject.h"
#include "host/rtc/RTCTag.h"

class RTCObjectList : public virtual RTCRCObject {
 public:
  virtual int GetCount() = 0;
  // Requires (for the five operations below): 0 <= position < GetCount().
  // Writes the object's handle to `handle` (a null handle when there is no object).
  virtual void GetHandleAt(int position, RTCObjectHandle& handle) = 0;
  // Writes the object's name into `name`, where the list knows one; returns `name`.
  virtual std::string& GetNameAt(int position, std::string& name) = 0;
  virtual RTCTag GetObjectTypeAt(int position) = 0;
  virtual std::int32_t GetFlagsAt(int position) = 0;
};
