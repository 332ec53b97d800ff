/*
 * Keeps a section as three parallel vectors of references, keys and values, which Add grows
 * together so that one position reads the same entry in each. Name, type and flags are answered
 * from the stored reference, while the object and its handle need a dereference on every call.
 * Positions index the vectors unchecked.
 */
#include "selection/RZPersistentReferenceSectionList.h"

RZPersistentReferenceSectionList::RZPersistentReferenceSectionList(AFXPtrLock<RZRTCObject> owner)
    : RZSectionList(owner) {}

void RZPersistentReferenceSectionList::Add(RZPersistentReference reference, std::uint32_t key) {
  references_.push_back(std::move(reference));
  keys_.push_back(key);
  values_.push_back(0);
}

AFXPtrLock<RZRTCObject> RZPersistentReferenceSectionList::GetObjectAt(int position) {
  // Nothing is cached, so each call resolves the reference again. The cast gives null both when no
  // object comes back and when the object is not an RZRTCObject.
  const AFXPtrLock<RZObject> object = references_[At(position)].Dereference();
  return AFXPtrLock<RZRTCObject>(dynamic_cast<RZRTCObject*>(object.Get()));
}

RZPersistentReference RZPersistentReferenceSectionList::GetReferenceAt(int position) {
  return references_[At(position)];
}

int RZPersistentReferenceSectionList::GetCount() { return static_cast<int>(references_.size()); }

void RZPersistentReferenceSectionList::GetHandleAt(int position, RTCObjectHandle& handle) {
  // The temporary lock holds the object until its handle has been read.
  handle = HandleOf(GetObjectAt(position).Get());
}

std::string& RZPersistentReferenceSectionList::GetNameAt(int position, std::string& name) {
  name = references_[At(position)].GetName();
  return name;
}

RTCTag RZPersistentReferenceSectionList::GetObjectTypeAt(int position) {
  return references_[At(position)].GetRZObjectType();
}

std::int32_t RZPersistentReferenceSectionList::GetFlagsAt(int position) {
  return references_[At(position)].GetFlags();
}

void RZPersistentReferenceSectionList::GetKeyAt(int position, std::uint32_t& key) { key = keys_[At(position)]; }

int RZPersistentReferenceSectionList::GetValueAt(int position) { return values_[At(position)]; }

void RZPersistentReferenceSectionList::SetValueAt(int position, int value) { values_[At(position)] = value; }
