// Which calendar days a request to show days stands for: the week of a day from the first day
// of the week, the days between two dates, and nothing outside 1970 to 2037.
#include <gtest/gtest.h>

#include <optional>

#include "host/ui/calendar/AFXCalendarDate.h"
#include "tests/support/CaseName.h"
#include "window/RZCalendarWeek.h"

namespace {

// Checks which run of days RZCalendarWeek::Of gives for two times in seconds since 1970 and a
// first weekday, where 0 is Sunday. One parameterized test takes its requests from the table
// below. A request within one day widens to the seven days around it, one across days keeps just
// those days, and one that is reversed or leaves the calendar's range gives nothing.
constexpr long kDay = 86400;
constexpr long kWednesday3March2021 = 1614729600;
// The calendar's last day is a Thursday, so the week that ends on it starts six days earlier.
constexpr long kFriday25December2037 = kCalendarLastDate - 6 * kDay;

struct WeekCase {
  const char* what;
  long from;
  long to;
  int firstWeekday;
  std::optional<long> start;  // nothing: no days shown
  long days;                  // how many days from the start
};

void PrintTo(const WeekCase& c, std::ostream* out) { *out << c.what; }

class CalendarWeekTest : public testing::TestWithParam<WeekCase> {};

TEST_P(CalendarWeekTest, StandsForTheDaysAsked) {
  const WeekCase& c = GetParam();
  const std::optional<RZCalendarWeek> week = RZCalendarWeek::Of(c.from, c.to, c.firstWeekday);
  ASSERT_EQ(week.has_value(), c.start.has_value());
  if (!week) return;
  EXPECT_EQ(week->start, *c.start);
  // The end is the start of the last day, not the moment after it: seven days end 6 * kDay after
  // the start.
  EXPECT_EQ(week->end, *c.start + (c.days - 1) * kDay);
  // The time of day is cut off first. Wednesday at 7200 seconds past midnight, in a week from
  // Monday, gives index 2.
  EXPECT_EQ(week->DayIndex(c.from), (c.from - c.from % kDay - *c.start) / kDay);
}

// With Thursday as first day, a Wednesday is the last of its week, which starts six days before. 1
// January 1970 was a Thursday, so its week fits from Thursday but would start in 1969 from Monday.
INSTANTIATE_TEST_SUITE_P(
    Requests, CalendarWeekTest,
    testing::Values(
        WeekCase{"a Wednesday from Sunday", kWednesday3March2021, kWednesday3March2021, 0, kWednesday3March2021 - 3 * kDay, 7},
        WeekCase{"a Wednesday from Monday", kWednesday3March2021 + 7200, kWednesday3March2021 + 9000, 1,
                 kWednesday3March2021 - 2 * kDay, 7},
        WeekCase{"a Wednesday from Wednesday", kWednesday3March2021, kWednesday3March2021, 3, kWednesday3March2021, 7},
        WeekCase{"a Wednesday from Thursday", kWednesday3March2021, kWednesday3March2021, 4, kWednesday3March2021 - 6 * kDay,
                 7},
        WeekCase{"two days as asked", kWednesday3March2021 + 600, kWednesday3March2021 + kDay + 600, 1,
                 kWednesday3March2021, 2},
        WeekCase{"the end before the start", kWednesday3March2021 + kDay, kWednesday3March2021, 1, std::nullopt, 0},
        WeekCase{"before 1970", -kDay, -kDay, 1, std::nullopt, 0},
        WeekCase{"the first week starts in 1969", 0, 0, 1, std::nullopt, 0},
        WeekCase{"the first week from Thursday", 0, 0, 4, 0, 7},
        WeekCase{"the last week ends in 2038", kCalendarLastDate, kCalendarLastDate, 1, std::nullopt, 0},
        WeekCase{"the last week from Friday", kCalendarLastDate, kCalendarLastDate, 5, kFriday25December2037, 7}),
    [](const testing::TestParamInfo<WeekCase>& info) { return CaseName(info.param.what); });

}  // namespace
