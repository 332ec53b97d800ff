/*
 * Rounds dates to days and weeks with remainders corrected to be non-negative, so dates before
 * 1970 also round down.
 */
#include "host/ui/calendar/AFXCalendarDate.h"

#include "host/ui/text/RZDateParts.h"

long AFXDayOf(long date) {
  const long rest = date % kCalendarSecondsPerDay;
  // For -1 the remainder is -1, giving -1 + 1 - 86400 = -86400, the midnight before.
  return rest < 0 ? date - rest - kCalendarSecondsPerDay : date - rest;
}

long AFXClampToCalendarDay(long date) {
  if (date < kCalendarFirstDate) return kCalendarFirstDate;
  if (date > kCalendarLastDate) return kCalendarLastDate;
  return AFXDayOf(date);
}

int AFXWeekDayOf(long date) { return RZSplitDate(date).weekday; }

int AFXNormalizeWeekDay(int weekday) { return (weekday % 7 + 7) % 7; }

long AFXStartOfWeek(long date, int weekDayStart) {
  const int back = AFXNormalizeWeekDay(AFXWeekDayOf(date) - weekDayStart);
  return AFXDayOf(date) - back * kCalendarSecondsPerDay;
}
