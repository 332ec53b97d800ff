#include "window/RZCalendarWeek.h"

#include "host/ui/calendar/AFXCalendarDate.h"

namespace {

constexpr long kDay = kCalendarSecondsPerDay;

}  // namespace

std::optional<RZCalendarWeek> RZCalendarWeek::Of(long from, long to, int firstWeekday) {
  // Before 1970 a date has no day the calendars know (and the remainder would round up).
  if (from < kCalendarFirstDate || to < from) return std::nullopt;
  RZCalendarWeek week{from - from % kDay, to - to % kDay};
  if (week.start == week.end) {
    // 1 January 1970 was a Thursday (weekday 4).
    const long weekday = (week.start / kDay + 4) % 7;
    const long back = (weekday - firstWeekday + 7) % 7;
    week.start -= back * kDay;
    week.end = week.start + 6 * kDay;
  }
  if (!AFXIsCalendarDate(week.start) || !AFXIsCalendarDate(week.end)) return std::nullopt;
  return week;
}

long RZCalendarWeek::DayIndex(long date) const { return (date - date % kDay - start) / kDay; }
