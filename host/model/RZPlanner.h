#pragma once
// A meal plan: a titled sequence of numbered days.
#include <string>

#include "host/model/RZDay.h"
#include "host/model/RZRTCObject.h"

class RZPlanner : public RZRTCObject {
 public:
  RZPlanner();

  std::string GetTitle() const;
  void SetTitle(const std::string& title);

  // The day at i; GetDay(GetLastDay()) is the empty new last one.
  AFXPtrLock<RZDay> GetDay(unsigned i);
  // The number of days.
  int GetLastDay() const;
  // Inserts an empty day before i (-1 or past the end appends) and returns it; later days
  // move up.
  AFXPtrLock<RZDay> InsertDay(int i);
  // Removes the days first..last inclusive; later days move down.
  void RemoveDayRange(int first, int last);

 protected:
  AFXPtrLock<RZRTCObject> GetChildObject(RTCTag tag, std::int32_t position) override;
};
