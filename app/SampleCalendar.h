#pragma once
// The sample calendar of `meals render month` and `meals render meals`: a few days of meals
// of several courses around today. `meals render month` shows it in a window that holds the plug-in's month view and, beside it, its
// mini calendar, both made by their class names and following the window's calendar. One
// day of the month view is selected; today is the clock's.
#include "host/model/RZCalendar.h"
#include "host/model/RZCalendarOwner.h"
#include "host/rtc/RTCStatus.h"
#include "host/ui/CWnd.h"
#include "observe/AFXPtrLock.h"

// The host's calendar (the one the Meals view opens) with the sample's meals around today,
// committed, in `calendar`. Requires: the object factory has a store. Fails when the
// calendar cannot be made or stored.
RTCStatus CreateSampleCalendar(AFXPtrLock<RZCalendar>& calendar);

class SampleCalendarWindow : public CWnd, public RZCalendarOwner {
 public:
  SampleCalendarWindow() = default;
  ~SampleCalendarWindow() override;

  // Requires: the object factory has a store and the plug-in is loaded (its views are
  // registered control classes). Fails when the calendar or a view cannot be made.
  RTCStatus Create();

  RZCalendar* GetCalendar() override { return calendar_.Get(); }

 protected:
  void OnPaint(CDC& dc) override;

 private:
  AFXPtrLock<RZCalendar> calendar_;
};
