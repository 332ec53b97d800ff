/*
 * Runs each day dialog modally and turns its answer into an optional, which is empty unless the
 * dialog ends with OK.
 */
#include "calendar/RZCalendarDayPicker.h"

#include "calendar/SelectADayDialog.h"
#include "calendar/SelectAPlanDayDialog.h"

std::optional<long> RZCalendarDayPicker::PickCalendarDay(CWnd* parent) {
  SelectADayDialog picker(view_, parent);
  if (picker.DoModal() != IDOK) return std::nullopt;
  return picker.GetChosenDate();
}

std::optional<int> RZCalendarDayPicker::PickPlanDay(CWnd* parent, int dayCount) {
  SelectAPlanDayDialog picker(parent);
  picker.SetDayCount(dayCount);
  if (picker.DoModal() != IDOK) return std::nullopt;
  // Callers count from 0: day 1 of the dialog is answered as 0.
  return picker.GetChosenDay() - 1;
}
