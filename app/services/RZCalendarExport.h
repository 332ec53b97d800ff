#pragma once
// The calendar's days as an iCalendar document (RFC 5545): one event per planned meal, at
// the meal's time (floating local time, an hour long) or over its whole day when it has no
// time; the meal's title is the summary and its lines the description. Each event's UID is
// made from the day and the meal's course, so that exporting again, or a subscribed feed,
// updates the events instead of adding copies.
//
// The browser server's /calendar.ics feed serves Write over the whole calendar.
#include <string>

#include "host/model/RZCalendar.h"

class RZCalendarExport {
 public:
  // The days from `from` to `to` (dates of days, both included). `stamp` is the time the
  // document is made (universal time, seconds).
  static std::string Write(RZCalendar& calendar, long from, long to, long stamp);
  // The UID of the `ordinal`-th meal (from 0) of `course` on the day of `date`.
  static std::string MakeUid(long date, int course, int ordinal);
};
