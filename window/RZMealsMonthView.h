#pragma once
// What the Meals window needs of the large month calendar: its window, its selected days
// (RZDaySource), the dates it shows and the additions of the buttons beside the lists. The
// names are the calendar control's own, so that the control implements it by forwarding.
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "observe/AFXPtrLock.h"
#include "window/RZDaySource.h"

class CWnd;

class RZMealsMonthView : public RZDaySource {
 public:
  virtual CWnd* GetMonthWnd() = 0;
  // The first day the grid shows (seconds since 1970, GMT).
  virtual long GetDisplayDate() const = 0;
  virtual void SetDisplayDate(long date) = 0;
  // The first day of the week changed (0 = Sunday).
  virtual void SetWeekDayStart(int day) = 0;
  // Paints the calendar now rather than at the next idle moment.
  virtual void RepaintNow() = 0;
  // The menu goes to the first selected day, the plan is laid from it; with no day
  // selected the person picks one.
  virtual void AddMenuToCalendar(AFXPtrLock<RZMenu> menu) = 0;
  virtual void AddPlanToCalendar(AFXPtrLock<RZPlanner> plan) = 0;
};
