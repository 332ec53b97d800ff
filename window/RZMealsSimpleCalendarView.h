#pragma once
// The mini calendar as the Meals window knows it: the simple calendar view in its border,
// answering the window's questions through its own operations.
#include "calendar/RZSimpleCalendarView.h"
#include "host/ui/templates/RZBorder.h"
#include "window/RZMealsMiniCalendar.h"

class RZMealsSimpleCalendarView : public RZBorder<RZSimpleCalendarView>, public RZMealsMiniCalendar {
 public:
  using Base = RZBorder<RZSimpleCalendarView>;

  using Base::GetDate;

  CWnd* GetCalendarWnd() override { return this; }
  long GetDisplayDate() const override { return Base::GetDisplayDate(); }
  void SetDisplayDate(long date) override { Base::SetDisplayDate(date); }
  long GetDate() const override { return Base::GetDate(); }
  void SetDate(long date) override { Base::SetDate(date); }
  bool IsSelected(long date) const override { return Base::IsSelected(date); }
  AFXCell Find(long date) const override { return Base::Find(date); }
  void SelectCell(const AFXCell& cell) override { Base::SelectCell(cell); }
  void SetWeekDayStart(int day) override { Base::SetWeekDayStart(day); }
  AFXCalendarColors& GetColors() override { return Base::GetColors(); }
  void RepaintNow() override;
};
