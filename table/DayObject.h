#pragma once
// A day that a window shows, with the caption its creator gave it. The day is held twice:
// by the lock, which keeps it alive, and by the record itself as an observer of its own.
#include <string>

#include "host/model/RZDay.h"
#include "observe/AFXObserver.h"
#include "observe/AFXPtrLock.h"

class DayObject : public AFXObserver {
 public:
  DayObject(RZDay* day, std::string label);
  DayObject(const DayObject&) = delete;
  DayObject& operator=(const DayObject&) = delete;
  ~DayObject() override;

  // Holds `day` (null: none) and attaches to it; connecting to the held day again changes
  // nothing.
  void Connect(RZDay* day);
  // Lets go of the held day, if any.
  void Disconnect();

  AFXPtrLock<RZDay> GetDay() const { return day_; }
  const std::string& GetLabel() const { return label_; }

 private:
  AFXPtrLock<RZDay> day_;
  std::string label_;
};
