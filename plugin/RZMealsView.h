#pragma once
// The host-facing half of the Meals window: the object the host opens a menu, a meal plan
// or the calendar in. It remembers the kind of object it was made for.
#include "host/rtc/RTCTag.h"
#include "observe/AFXObserver.h"

class RZMealsView : public AFXObserver {
 public:
  // Requires: kind is kMenuTag, kMealplanTag or kCalendarTag.
  explicit RZMealsView(RTCTag kind) : kind_(kind) {}

  RTCTag GetKind() const { return kind_; }

 private:
  RTCTag kind_;
};
