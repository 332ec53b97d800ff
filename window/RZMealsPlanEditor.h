#pragma once
// What the Meals window needs of the meal-plan editor that shows a plan, or calendar weeks,
// in its large area. The names are the editor's own, so that it implements them by
// forwarding.
#include "window/RZDaySource.h"

class CWnd;
class RZCalendar;
class RZMenu;
class RZPlanner;
class RZRTCObject;
class RZShownDays;

class RZMealsPlanEditor : public RZDaySource {
 public:
  // The editor as a window of the large area.
  virtual CWnd* GetEditorWnd() = 0;
  // Shows `plan` in meal-plan mode (null: nothing). 0 when the editor keeps what it shows
  // (the person cancelled saving the plan it held).
  virtual int SetPlan(RZPlanner* plan) = 0;
  // Shows the days of its list of shown days, which are the calendar's; the mode is left as
  // it is. 0 when the editor keeps what it shows.
  virtual int SetCalendar(RZCalendar* calendar) = 0;
  // The plan shown; null when none is, or calendar weeks are.
  virtual RZPlanner* GetPlan() = 0;
  // The document shown: a plan, the calendar, or null.
  virtual RZRTCObject* GetDocument() const = 0;
  // Saves the plan shown; 0 when the host refused.
  virtual int SavePlan() = 0;
  // Whether the window may close or leave the editor (the editor asks to save); 0: stay.
  virtual int QueryClose() = 0;

  // --- Calendar weeks ---

  // Calendar mode hides what only a plan has (its title, the quantity button).
  virtual void SetCalendarMode(bool calendar) = 0;
  virtual bool IsCalendarMode() const = 0;
  // The days the table shows, in order.
  virtual RZShownDays& GetShownDays() = 0;
  // Fills the table again from the shown days.
  virtual void RefreshDays() = 0;
  // Selects the row of shown day `index` (from 0) alone, scrolled into view; nothing past
  // the last.
  virtual void SelectDay(unsigned index) = 0;

  // --- Adding from the lists ---

  // The menu, or the plan, goes to the day of the first selected row, else to the day the
  // person picks. Whether something was added.
  virtual bool AddMenu(RZMenu* menu) = 0;
  virtual bool AddPlan(RZPlanner* plan) = 0;
};
