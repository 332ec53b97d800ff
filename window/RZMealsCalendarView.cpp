/*
 * Repaints the calendar at once and collects its selected days.
 */
#include "window/RZMealsCalendarView.h"

void RZMealsCalendarView::RepaintNow() {
  Redraw();
  UpdateWindow();
}

RZMealsCalendarView::Sections RZMealsCalendarView::GetSelectedDays() {
  std::vector<AFXPtrLock<RZDay>> days;
  for (long date : GetShownDates(true)) {
    if (AFXPtrLock<RZDay> day = GetDayWithMeals(date)) days.push_back(std::move(day));
  }
  // Without a day with meals there is no section, not an empty one.
  return days.empty() ? Sections() : Sections{days};
}
