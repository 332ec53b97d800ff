#pragma once
// The data of a drag of days out of a calendar: the day records of its selected days with
// meals, rendered when a target asks for them.
#include "host/ui/clipboard/AFXDataSource.h"

class RZMealsCalendar;

class RZMealsCalendarDataSource : public AFXDataSource {
 public:
  // Stores the calendar whose days are dragged; whether it is one. Requires: the calendar
  // outlives the source (the drag runs inside its StartDrag).
  virtual bool SetCalendar(RZMealsCalendar* calendar);

 protected:
  // Writes the records into the requester's block when it brings one (growing it), else
  // into a new one; false when no selected day has meals.
  bool OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) override;

 private:
  RZMealsCalendar* calendar_ = nullptr;
};
