#pragma once
#include "host/rtc/RTCPropertyList.h"

// A view's state that outlives its window, kept by the object factory under a key. It is
// stored as a property list so that it also outlives the program.
class AFXState {
 public:
  virtual ~AFXState() = default;
  virtual void WriteTo(RTCPropertyList& list) const = 0;
  // Returns false when the list does not hold a state of this kind.
  virtual bool ReadFrom(const RTCPropertyList& list) = 0;
};
