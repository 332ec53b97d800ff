#pragma once
// The calendar's answer to an editor that needs a day: the two day pickers.
#include "dialogs/RZDayPicker.h"

class RZCalendarOwner;

class RZCalendarDayPicker : public RZDayPicker {
 public:
  // `view` gives the calendar the date picker shows (may be null).
  explicit RZCalendarDayPicker(RZCalendarOwner* view) : view_(view) {}

  // SelectADayDialog.
  std::optional<long> PickCalendarDay(CWnd* parent) override;
  // SelectAPlanDayDialog.
  std::optional<int> PickPlanDay(CWnd* parent, int dayCount) override;

 private:
  RZCalendarOwner* view_;
};
