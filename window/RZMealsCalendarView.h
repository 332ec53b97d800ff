#pragma once
// The month calendar as the Meals window's large area knows it: the calendar view in its
// border, answering the window's questions through its own operations.
#include "calendar/RZCalendarView.h"
#include "host/ui/templates/RZBorder.h"
#include "window/RZMealsMonthView.h"

class RZMealsCalendarView : public RZBorder<RZCalendarView>, public RZMealsMonthView {
 public:
  using Base = RZBorder<RZCalendarView>;

  CWnd* GetMonthWnd() override { return this; }
  long GetDisplayDate() const override { return Base::GetDisplayDate(); }
  void SetDisplayDate(long date) override { Base::SetDisplayDate(date); }
  void SetWeekDayStart(int day) override { Base::SetWeekDayStart(day); }
  void RepaintNow() override;
  void AddMenuToCalendar(AFXPtrLock<RZMenu> menu) override { Base::AddMenuToCalendar(std::move(menu)); }
  void AddPlanToCalendar(AFXPtrLock<RZPlanner> plan) override { Base::AddPlanToCalendar(std::move(plan)); }
  // The days of the selected cells that hold meals, in reading order, as one section.
  Sections GetSelectedDays() override;
};
