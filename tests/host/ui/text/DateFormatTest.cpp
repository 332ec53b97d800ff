/*
 * Checks French date formatting and the calendar arithmetic under it. Dates are seconds since 1
 * January 1970 in universal time, and negative values lie before it. RZSplitDate turns such a
 * number into fields and RZMakeDate turns fields back into midnight of that day. The tests work
 * from fixed timestamps, so the machine's time zone must not matter.
 */
#include "host/ui/text/RZDateFormat.h"

#include <gtest/gtest.h>

#include <limits>

#include "host/ui/text/RZDateParts.h"

namespace {

// 20517 whole days, and 25509 seconds more for 07:05:09.
constexpr long kMarch5th2026At070509 = 1772694309;  // a Thursday
constexpr long kLastDayOfTheCalendars = 2145830400;  // 31 December 2037, a Thursday
constexpr long kLeapDayLastSecond = 1709251199;     // 29 February 2024, 23:59:59
constexpr long kSunday20August2000 = 966729600;

TEST(DateFormatTest, FormatsEveryConversionInFrench) {
  struct Case {
    long date;
    const char* format;
    const char* expected;
  };
  // The # flag drops leading zeros, and with %x it asks for the long date. %j is the day of the
  // year, 31 + 28 + 5 = 64, and %w counts from Sunday as 0. The last case is six hours before
  // 1970, so it must fall on the evening of the day before, not on a negative hour.
  const Case cases[] = {
      {kMarch5th2026At070509, "%B %Y", "mars 2026"},
      {kMarch5th2026At070509, "%B %d", "mars 05"},
      {kMarch5th2026At070509, "%b %#d", "mars 5"},
      {kMarch5th2026At070509, "%#d", "5"},
      {kMarch5th2026At070509, "%d", "05"},
      {kMarch5th2026At070509, "%#x", "jeudi 5 mars 2026"},
      {kMarch5th2026At070509, "%x", "05/03/2026"},
      {kMarch5th2026At070509, "%A, %d %B, %Y", "jeudi, 05 mars, 2026"},
      {kMarch5th2026At070509, "%#I:%M%p", "7:05AM"},
      {kMarch5th2026At070509, "%H:%M:%S", "07:05:09"},
      {kMarch5th2026At070509, "%#H h %#M", "7 h 5"},
      {kMarch5th2026At070509, "%a %m/%y", "jeu. 03/26"},
      {kMarch5th2026At070509, "%j %w", "064 4"},
      {kMarch5th2026At070509, "%X", "07:05:09"},
      {kMarch5th2026At070509, "%c", "05/03/2026 07:05:09"},
      {kMarch5th2026At070509, "100%%", "100%"},
      {kLastDayOfTheCalendars, "%A %#d %B %Y", "jeudi 31 décembre 2037"},
      {kLastDayOfTheCalendars, "%b %#d", "déc. 31"},
      {kLeapDayLastSecond, "%#x %I:%M:%S %p", "jeudi 29 février 2024 11:59:59 PM"},
      {kLeapDayLastSecond, "%b", "févr."},
      {kSunday20August2000, "%A %a %B %b", "dimanche dim. août août"},
      {0, "%A %#d %B %Y %H:%M", "jeudi 1 janvier 1970 00:00"},
      {-21600, "%A %d %B %Y %H:%M", "mercredi 31 décembre 1969 18:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(RZFormatDate(c.date, c.format), c.expected) << c.format << " of " << c.date;
}

TEST(DateFormatTest, TimesOfDayFormatAsUniversalTime) {
  struct Case {
    long seconds;
    const char* expected;
  };
  // A time of day is passed as a moment on 1 January 1970. In the 12-hour clock both midnight and
  // noon are written as 12, so the cases sit on either side of them: 43199 is the last second of
  // the morning and 43200 is noon.
  const Case cases[] = {{0, "12:00AM"}, {45000, "12:30PM"}, {43199, "11:59AM"}, {43200, "12:00PM"},
                        {7 * 3600 + 30 * 60, "7:30AM"}, {19 * 3600 + 5 * 60, "7:05PM"}, {86399, "11:59PM"}};
  for (const Case& c : cases) EXPECT_EQ(RZFormatDate(c.seconds, "%#I:%M%p"), c.expected) << c.seconds;
}

TEST(DateFormatTest, UnknownConversionsAndLoneSignsAreCopied) {
  // The unknown %q and the sign at the very end come out as written, while the %Y between them is
  // still replaced.
  EXPECT_EQ(RZFormatDate(0, "%q %Y %"), "%q 1970 %");
  EXPECT_EQ(RZFormatDate(0, "%#"), "%#");
  EXPECT_EQ(RZFormatDate(0, ""), "");
  // A null format counts as an empty one.
  EXPECT_EQ(RZFormatDate(0, nullptr), "");
}

TEST(DateFormatTest, EveryMonthAndWeekdayHasItsFrenchName) {
  const char* months[] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                          "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  // March, May, June and August are short enough to stay whole, without a full stop.
  const char* shortMonths[] = {"janv.", "févr.", "mars", "avr.", "mai", "juin", "juil.", "août", "sept.", "oct.", "nov.", "déc."};
  for (int m = 1; m <= 12; ++m) {
    const long first = RZMakeDate(2025, m, 1);
    EXPECT_EQ(RZFormatDate(first, "%B"), months[m - 1]);
    EXPECT_EQ(RZFormatDate(first, "%b"), shortMonths[m - 1]);
  }
  const char* days[] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
  // Starts on a known Sunday, so adding d days gives the weekday with index d.
  for (int d = 0; d < 7; ++d) EXPECT_EQ(RZFormatDate(kSunday20August2000 + d * 86400L, "%A"), days[d]);
  // Numbers outside the tables give an empty name instead of reading past them.
  EXPECT_EQ(RZMonthName(13, false), "");
  EXPECT_EQ(RZWeekdayName(-1, true), "");
}

TEST(DateFormatTest, SplittingAndMakingDatesAgree) {
  // The list takes in 1 March 1970 (day 59), 29 February in 2000 and 2024, and a date 400 days
  // before 1970.
  for (long date : {0L, 86400L * 59, 951782400L, kLeapDayLastSecond - 86399, kLastDayOfTheCalendars, -86400L * 400}) {
    const RZDateParts p = RZSplitDate(date);
    // In C++ the remainder of a negative number is negative, so a day is added and the remainder
    // taken again. For -21600 this gives 64800, and the midnight before it is -86400.
    EXPECT_EQ(RZMakeDate(p.year, p.month, p.day), date - (date % 86400 + 86400) % 86400) << date;
  }
  // Fields out of range carry over: month 13 is January of the next year, and day 0 the last day
  // of the month before.
  EXPECT_EQ(RZMakeDate(2025, 13, 1), RZMakeDate(2026, 1, 1));
  EXPECT_EQ(RZMakeDate(2024, 3, 0), RZMakeDate(2024, 2, 29));
  EXPECT_EQ(RZDaysInMonth(2024, 2), 29);
  // Years divisible by 100 are leap years only if 400 divides them too, so 1900 is not one and
  // 2000 is.
  EXPECT_EQ(RZDaysInMonth(1900, 2), 28);
  EXPECT_EQ(RZDaysInMonth(2000, 2), 29);
}

TEST(DateFormatTest, TheLowestAndHighestDatesSplitIntoFieldsInRange) {
  struct Case {
    long date;
    int hour, minute, second, weekday;
  };
  // The values assume a 64-bit long. The highest date is 55807 seconds into its day, or 15:30:07;
  // the lowest is 55808 seconds before a midnight, which leaves 86400 - 55808 = 30592, or
  // 08:29:52. A split that negates or shifts the date before dividing could overflow here.
  const Case cases[] = {
      {std::numeric_limits<long>::min(), 8, 29, 52, 0},
      {std::numeric_limits<long>::min() + 1, 8, 29, 53, 0},
      {std::numeric_limits<long>::max(), 15, 30, 7, 0},
  };
  for (const Case& c : cases) {
    const RZDateParts p = RZSplitDate(c.date);
    EXPECT_EQ(p.hour, c.hour) << c.date;
    EXPECT_EQ(p.minute, c.minute) << c.date;
    EXPECT_EQ(p.second, c.second) << c.date;
    EXPECT_EQ(p.weekday, c.weekday) << c.date;
    EXPECT_TRUE(p.month >= 1 && p.month <= 12 && p.day >= 1 && p.day <= 31) << c.date;
    EXPECT_FALSE(RZFormatDate(c.date, "%c %j %#x").empty()) << c.date;
  }
}

}  // namespace
