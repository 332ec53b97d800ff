#pragma once
// A host object of a chosen kind that tells when it is destroyed, for the lifetime tests of
// section lists and selections.
#include "host/model/RZRTCObject.h"

class ObjectProbe : public RZRTCObject {
 public:
  ObjectProbe(RTCTag kind, int* destroyed) : RZRTCObject(kind), destroyed_(destroyed) {}
  ~ObjectProbe() override { ++*destroyed_; }

 private:
  int* destroyed_;
};
