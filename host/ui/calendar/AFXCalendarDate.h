#pragma once
// The date arithmetic of the calendar control. Dates are the host's `long` dates: seconds
// since 1 January 1970 read as universal time; a day is the date of its midnight. The
// calendars handle the days from 1 January 1970 to 31 December 2037; cells around that
// range still have dates (a grid starts on the first day of a week), but hold no day.

constexpr long kCalendarSecondsPerDay = 86400;
constexpr long kCalendarSecondsPerWeek = 7 * kCalendarSecondsPerDay;
constexpr long kCalendarFirstDate = 0;           // Thursday 1 January 1970
constexpr long kCalendarLastDate = 2145830400;   // Thursday 31 December 2037

// Whether `date` lies in the range of the calendars (a time during the last day is past it).
constexpr bool AFXIsCalendarDate(long date) { return date >= kCalendarFirstDate && date <= kCalendarLastDate; }

// The midnight of the day that holds `date` (rounding down, also before 1970).
long AFXDayOf(long date);
// `date` brought into the range of the calendars, then reduced to its day.
long AFXClampToCalendarDay(long date);
// 0 = Sunday ... 6 = Saturday.
int AFXWeekDayOf(long date);
// Any integer taken as a weekday (modulo 7): 7 is Sunday, -1 Saturday.
int AFXNormalizeWeekDay(int weekday);
// The first day, on or before the day of `date`, that falls on `weekDayStart`.
long AFXStartOfWeek(long date, int weekDayStart);
