#pragma once
// One section of a sorted, sectioned collection (RTCObjectSort): an object list with a
// title, an owner, and per entry a key and a value that the host may set.
#include <cstdint>
#include <string>

#include "host/model/RTCObjectHandle.h"
#include "host/model/RTCObjectList.h"

class RTCSortSectionList : public virtual RTCObjectList {
 public:
  virtual void GetTitle(std::string& title) = 0;
  virtual void SetTitle(std::string title) = 0;
  // The section's own handle.
  virtual void GetListHandle(RTCObjectHandle& handle) = 0;
  // The handle of the document the section was taken from; null when it has none.
  virtual void GetOwnerHandle(RTCObjectHandle& handle) = 0;
  // Requires (for the four operations below): 0 <= position < GetCount().
  virtual void GetKeyAt(int position, std::uint32_t& key) = 0;
  virtual double GetRealAt(int position) = 0;
  virtual int GetValueAt(int position) = 0;
  virtual void SetValueAt(int position, int value) = 0;
};
