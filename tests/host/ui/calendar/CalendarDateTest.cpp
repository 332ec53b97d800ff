/*
 * Checks the calendar's date arithmetic, in which a date is a signed count of seconds from 1
 * January 1970 and a day is the midnight that starts it. Literal second counts and dates built by
 * RZMakeDate go through the range test, the rounding, the clamp and the week-day functions, and
 * the results are compared with fixed expected values. The functions work on plain values, so the
 * tests share no state and can run in any order.
 */
#include "host/ui/calendar/AFXCalendarDate.h"

#include <gtest/gtest.h>

#include "host/ui/text/RZDateParts.h"

namespace {

constexpr long kDay = kCalendarSecondsPerDay;

TEST(CalendarDateTest, TheRangeRunsFromTheFirstOf1970ToTheLastDayOf2037) {
  EXPECT_EQ(RZMakeDate(1970, 1, 1), kCalendarFirstDate);
  EXPECT_EQ(RZMakeDate(2037, 12, 31), kCalendarLastDate);
  EXPECT_TRUE(AFXIsCalendarDate(0));
  EXPECT_TRUE(AFXIsCalendarDate(kCalendarLastDate));
  EXPECT_FALSE(AFXIsCalendarDate(-1));
  EXPECT_FALSE(AFXIsCalendarDate(kCalendarLastDate + 1));
}

TEST(CalendarDateTest, DayOfRoundsDownToMidnightOnBothSidesOf1970) {
  struct Case {
    long date;
    long day;
  };
  // Rounding goes to the earlier midnight, so -1 gives -kDay, where a division that truncates
  // toward zero would give 0. A date past the range is rounded too, not limited.
  const Case cases[] = {
      {0, 0},           {1, 0},          {kDay - 1, 0},         {kDay, kDay},
      {-1, -kDay},      {-kDay, -kDay},  {-kDay - 1, -2 * kDay}, {kCalendarLastDate + 3600, kCalendarLastDate},
  };
  for (const Case& c : cases) EXPECT_EQ(AFXDayOf(c.date), c.day) << c.date;
}

TEST(CalendarDateTest, ClampingKeepsDatesInsideTheRangeAsDays) {
  struct Case {
    long date;
    long clamped;
  };
  // Clamping also drops the time of day: 5 * kDay + 7 is in range and still loses its 7 seconds.
  const Case cases[] = {
      {-1, 0},
      {-10 * kDay, 0},
      {5 * kDay + 7, 5 * kDay},
      {kCalendarLastDate + kDay - 1, kCalendarLastDate},
      {kCalendarLastDate + 400 * kDay, kCalendarLastDate},
  };
  for (const Case& c : cases) EXPECT_EQ(AFXClampToCalendarDay(c.date), c.clamped) << c.date;
}

TEST(CalendarDateTest, WeekDaysCountFromSunday) {
  struct Case {
    long date;
    int weekDay;
  };
  const Case cases[] = {
      {0, 4},                               // Thursday 1 January 1970
      {-kDay, 3},                           // Wednesday 31 December 1969
      {RZMakeDate(2000, 3, 15), 3},         // Wednesday
      {RZMakeDate(2000, 2, 28) + 300, 1},   // Monday
      {RZMakeDate(2026, 3, 8), 0},          // Sunday
      {kCalendarLastDate, 4},               // Thursday
  };
  for (const Case& c : cases) EXPECT_EQ(AFXWeekDayOf(c.date), c.weekDay) << c.date;
  // Negative numbers wrap as well: -1 becomes 6, although -1 % 7 is -1 in C++.
  EXPECT_EQ(AFXNormalizeWeekDay(7), 0);
  EXPECT_EQ(AFXNormalizeWeekDay(-1), 6);
  EXPECT_EQ(AFXNormalizeWeekDay(15), 1);
}

// Wednesday 15 March 2000 and the first day of its week, for each first day of the week.
TEST(CalendarDateTest, StartOfWeekGoesBackToTheFirstDayOfTheWeek) {
  const long wednesday = RZMakeDate(2000, 3, 15) + 4000;
  // Wednesday is day 3, so the step back is (3 - start + 7) % 7 days: start 3 stays on the 15th,
  // start 4 goes back 6 days to the 9th.
  const int expectedDay[7] = {12, 13, 14, 15, 9, 10, 11};  // Sunday ... Saturday first
  for (int start = 0; start < 7; ++start) {
    const long first = AFXStartOfWeek(wednesday, start);
    EXPECT_EQ(first, RZMakeDate(2000, 3, expectedDay[start])) << "week starting on day " << start;
    EXPECT_EQ(AFXWeekDayOf(first), start);
  }
}

TEST(CalendarDateTest, StartOfTheFirstWeekOf1970LiesBeforeTheRange) {
  // The result is not clamped to the range: from a Thursday, day 4, a week starting on Sunday
  // begins 4 days before date 0.
  EXPECT_EQ(AFXStartOfWeek(0, 0), -4 * kDay);  // Sunday 28 December 1969
  EXPECT_EQ(AFXStartOfWeek(0, 4), 0);
  EXPECT_EQ(AFXStartOfWeek(0, 5), -6 * kDay);
}

}  // namespace
