/*
 * Converts between second counts and calendar fields with integer arithmetic alone, for dates
 * before 1970 too. Both directions count years from 1 March, which puts the leap day at the end of
 * the year, and group them in 400-year eras of 146097 days.
 */
#include "host/ui/text/RZDateParts.h"

namespace {

constexpr long kSecondsPerDay = 86400;

// Rounds down where C++ division rounds towards zero: -1 over 86400 gives -1, so the second before
// 1970 falls on the previous day.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // Months are numbered from March = 0, and (153 * n + 2) / 5 is the number of days before month
  // n: 31 for April.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

bool IsLeap(std::int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

}  // namespace

int RZDaysInMonth(std::int64_t year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

RZDateParts RZSplitDate(long seconds) {
  RZDateParts p;
  const std::int64_t days = FloorDiv(seconds, kSecondsPerDay);
  // Not seconds - days * 86400: for the lowest dates that product lies below the range of long.
  const std::int64_t rest = (seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay;
  p.hour = static_cast<int>(rest / 3600);
  p.minute = static_cast<int>(rest / 60 % 60);
  p.second = static_cast<int>(rest % 60);
  // Day 0 was a Thursday, hence the 4; the second remainder keeps earlier days in range, so day -5
  // gives 6, a Saturday.
  p.weekday = static_cast<int>(((days + 4) % 7 + 7) % 7);
  const std::int64_t z = days + 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  p.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  p.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February belong to the March-based year before, so they get one year back.
  p.year = yoe + era * 400 + (p.month <= 2);
  p.yearDay = static_cast<int>(days - DaysFromCivil(p.year, 1, 1));
  return p;
}

long RZMakeDate(std::int64_t year, int month, int day) {
  const std::int64_t m0 = static_cast<std::int64_t>(month) - 1;
  year += FloorDiv(m0, 12);
  // Month 0 gives m0 = -1, hence December of the year before.
  const int m = static_cast<int>(m0 - FloorDiv(m0, 12) * 12) + 1;
  return static_cast<long>((DaysFromCivil(year, m, 1) + day - 1) * kSecondsPerDay);
}
