#pragma once
// The stretch of calendar days that the Meals window shows in its meal-plan editor: a week,
// or the days between two dates, always within the calendars' range (1970 to 2037), so that
// showing it never makes a day the calendar cannot hold.
#include <optional>

struct RZCalendarWeek {
  long start = 0;  // the first day's midnight (seconds since 1970, GMT)
  long end = 0;    // the last day's midnight

  // The days from `from` to `to`, each reduced to its day; when both are the same day, the
  // week that holds it, starting on `firstWeekday` (0 = Sunday). Nothing when a day of it
  // lies outside the range, or `to` comes before `from`.
  static std::optional<RZCalendarWeek> Of(long from, long to, int firstWeekday);

  // The number of days of `date` after the first one.
  long DayIndex(long date) const;
};
