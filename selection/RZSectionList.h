#pragma once
// One section of a selection: an ordered list of objects that the host reads through its
// object-list interfaces, shared by reference count between the selection and the services
// that read it. The kinds differ in what they hold: live objects (RZRTCObjectSectionList) or
// references to stored ones (RZPersistentReferenceSectionList). Both keep an owner alive,
// the document the section was taken from (or none), and a title, empty until set.
#include <string>

#include "host/model/RTCSortSectionList.h"
#include "host/model/RZPersistentReference.h"
#include "host/model/RZRTCObject.h"
#include "selection/RZRCObject.h"

class RZSectionList : public virtual RZRCObject, public virtual RTCSortSectionList {
 public:
  // Requires (both): 0 <= position < GetCount().
  // The object at the position, held for the caller; null when it cannot be reached.
  virtual AFXPtrLock<RZRTCObject> GetObjectAt(int position) = 0;
  virtual RZPersistentReference GetReferenceAt(int position) = 0;

  void GetTitle(std::string& title) override { title = title_; }
  void SetTitle(std::string title) override { title_ = std::move(title); }
  // A section is no host object of its own.
  void GetListHandle(RTCObjectHandle& handle) override { handle = RTCObjectHandle(); }
  void GetOwnerHandle(RTCObjectHandle& handle) override { handle = HandleOf(owner_.Get()); }
  double GetRealAt(int /*position*/) override { return 0.0; }

 protected:
  explicit RZSectionList(AFXPtrLock<RZRTCObject> owner) : owner_(owner) {}

  // The handle an object gives, or a null handle for no object.
  static RTCObjectHandle HandleOf(RZRTCObject* object) {
    return object ? object->GetHandle() : RTCObjectHandle();
  }

 private:
  AFXPtrLock<RZRTCObject> owner_;
  std::string title_;
};
