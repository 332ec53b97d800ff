#pragma once
// Dates are counts of seconds since 1 January 1970, read as universal time: no locale, no
// time zone. These turn a date into its calendar fields and back.
#include <cstdint>

struct RZDateParts {
  std::int64_t year = 1970;
  int month = 1;    // 1 to 12
  int day = 1;      // 1 to 31
  int hour = 0;     // 0 to 23
  int minute = 0;
  int second = 0;
  int weekday = 4;  // 0 = Sunday ... 6 = Saturday
  int yearDay = 0;  // 0 = 1 January
};

RZDateParts RZSplitDate(long seconds);
// The date of midnight of the given day; months and days out of range roll over
// (month 13 is January of the next year, day 0 the last day of the month before).
long RZMakeDate(std::int64_t year, int month, int day);
int RZDaysInMonth(std::int64_t year, int month);
