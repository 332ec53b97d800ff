#pragma once
// Asks the person for a day: a date of the calendar, or a day of a meal plan. The editors
// that add meals to a day nobody selected ask through this, and the calendar's pickers
// answer.
#include <optional>

class CWnd;

class RZDayPicker {
 public:
  // The midnight of the chosen calendar day; nothing when the person cancels.
  virtual std::optional<long> PickCalendarDay(CWnd* parent) = 0;
  // The index (from 0) of the chosen day of a plan of `dayCount` days; nothing when the
  // person cancels. A count below 1 is taken as 1.
  virtual std::optional<int> PickPlanDay(CWnd* parent, int dayCount) = 0;

 protected:
  ~RZDayPicker() = default;
};
