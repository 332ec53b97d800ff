#pragma once
// Reference counting as the property library's shared objects do it: whoever keeps such an
// object takes a reference and drops it when done (through RTCRCPtr); the object decides
// what happens when the last one goes.
class RTCRCObject {
 public:
  virtual void addReference() = 0;
  // Requires: a reference is held.
  virtual void removeReference() = 0;
  // Whether more than one reference is held.
  virtual int isShared() = 0;
  virtual ~RTCRCObject() = default;
};
