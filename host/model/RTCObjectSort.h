#pragma once
// A sorted, sectioned collection of host objects (a selection, as the host's services read
// it): its sections in order, its owner, and the sort settings of the host's views.
#include <string>

#include "host/model/RTCObjectHandle.h"
#include "host/model/RTCRCObject.h"
#include "host/model/RTCRCPtr.h"
#include "host/model/RTCSortSectionList.h"

class RTCObjectSort : public virtual RTCRCObject {
 public:
  virtual int GetSectionCount() = 0;
  // Requires: 0 <= i < GetSectionCount().
  virtual RTCRCPtr<RTCSortSectionList> GetSectionAt(int i) = 0;
  // The handle of the document the collection was taken from; null when it has none.
  virtual void GetOwnerHandle(RTCObjectHandle& handle) = 0;
  // The sort settings: the key sorted on, its direction and its name.
  virtual int GetSortKey() = 0;
  virtual int IsSortAscending() = 0;
  virtual void SetSortKey(int key) = 0;
  virtual void SetSortAscending(int ascending) = 0;
  virtual void Sort() = 0;
  virtual void GetSortKeyName(std::string& name) = 0;
  // Brackets around a series of changes, and a request to redo the sort later.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;
  virtual int IsSorted() = 0;
  virtual void Invalidate() = 0;
};
