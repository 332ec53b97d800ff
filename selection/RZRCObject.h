#pragma once
// The reference counting of shared objects: an object deriving from it destroys itself when
// its last reference is removed. It starts with no reference; the first RTCRCPtr takes one.
#include "host/model/RTCRCObject.h"

class RZRCObject : public virtual RTCRCObject {
 public:
  RZRCObject() = default;
  RZRCObject(const RZRCObject&) = delete;
  RZRCObject& operator=(const RZRCObject&) = delete;

  void addReference() override;
  void removeReference() override;
  int isShared() override;
  // Whether holders may share the object rather than copy it: always.
  virtual int isShareable();

  int GetReferenceCount() const { return references_; }

 protected:
  // Removes one reference without destroying anything; returns how many are left, for
  // classes whose lifetime has another hold as well. Requires: a reference is held.
  int DropReference();

 private:
  int references_ = 0;
};
