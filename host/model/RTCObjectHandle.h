#pragma once
// The host's handle on one of its objects, as object lists hand them out: it holds the
// object alive while the handle lives. A null handle names nothing.
#include "host/model/RZRTCObject.h"

class RTCObjectHandle {
 public:
  RTCObjectHandle() = default;
  explicit RTCObjectHandle(RZRTCObject* object) : object_(object) {}

  bool IsNull() const { return object_.Get() == nullptr; }
  RZRTCObject* GetObject() const { return object_.Get(); }

 private:
  AFXPtrLock<RZRTCObject> object_;
};
