/*
 * Keeps a section as one vector of entries, each locking its object and carrying its key, flags
 * and value. Reads go through Entry, which indexes unchecked, so a position must be below
 * GetCount. An entry may hold a null object: reference, handle and type then fall back to empty
 * values, while key, flags and value still answer.
 */
#include "selection/RZRTCObjectSectionList.h"

RZRTCObjectSectionList::RZRTCObjectSectionList(AFXPtrLock<RZRTCObject> owner) : RZSectionList(owner) {}

void RZRTCObjectSectionList::Add(AFXPtrLock<RZRTCObject> object, std::uint32_t key, std::int32_t flags) {
  // The entry is built in place and takes its own hold on the object, so the caller may drop its
  // lock afterwards.
  entries_.emplace_back(object, key, flags);
}

AFXPtrLock<RZRTCObject> RZRTCObjectSectionList::GetObjectAt(int position) { return Entry(position).object; }

RZPersistentReference RZRTCObjectSectionList::GetReferenceAt(int position) {
  RZRTCObject* object = Entry(position).object.Get();
  return object ? object->GetPersistentReference() : RZPersistentReference();
}

int RZRTCObjectSectionList::GetCount() { return static_cast<int>(entries_.size()); }

void RZRTCObjectSectionList::GetHandleAt(int position, RTCObjectHandle& handle) {
  handle = HandleOf(Entry(position).object.Get());
}

std::string& RZRTCObjectSectionList::GetNameAt(int /*position*/, std::string& name) { return name; }

RTCTag RZRTCObjectSectionList::GetObjectTypeAt(int position) {
  RZRTCObject* object = Entry(position).object.Get();
  // A null object answers with type 0.
  return object ? object->GetObjectType() : 0;
}

std::int32_t RZRTCObjectSectionList::GetFlagsAt(int position) { return Entry(position).flags; }

void RZRTCObjectSectionList::GetKeyAt(int position, std::uint32_t& key) { key = Entry(position).key; }

int RZRTCObjectSectionList::GetValueAt(int position) { return Entry(position).value; }

void RZRTCObjectSectionList::SetValueAt(int position, int value) { Entry(position).value = value; }
