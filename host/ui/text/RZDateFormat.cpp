/*
 * Expands a strftime-like format in one left-to-right scan, after splitting the date into its
 * fields once. Names come from fixed French tables and numbers from one padding helper. The
 * composite conversions call the formatter again with a longer format, and these expansions end in
 * plain fields, so the recursion stops.
 */
#include "host/ui/text/RZDateFormat.h"

#include <cstdio>

#include "host/ui/text/RZDateParts.h"

namespace {

constexpr const char* kMonths[12] = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                                     "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
constexpr const char* kMonthsShort[12] = {"janv.", "févr.", "mars", "avr.", "mai",  "juin",
                                          "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
constexpr const char* kDays[7] = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
constexpr const char* kDaysShort[7] = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};

std::string Number(long long value, int width, bool dropZeros) {
  // The width is passed as an argument: 3 with width 2 gives "03", or "3" when zeros are dropped.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", dropZeros ? 1 : width, value);
  return buffer;
}

// Hours 0 and 12 both give 12, and 13 gives 1.
int Hour12(int hour) { return hour % 12 == 0 ? 12 : hour % 12; }

}  // namespace

std::string RZMonthName(int month, bool abbreviated) {
  if (month < 1 || month > 12) return "";
  return abbreviated ? kMonthsShort[month - 1] : kMonths[month - 1];
}

std::string RZWeekdayName(int weekday, bool abbreviated) {
  if (weekday < 0 || weekday > 6) return "";
  return abbreviated ? kDaysShort[weekday] : kDays[weekday];
}

std::string RZFormatDate(long seconds, const char* format) {
  std::string out;
  if (format == nullptr) return out;
  const RZDateParts p = RZSplitDate(seconds);
  for (const char* f = format; *f; ++f) {
    if (*f != '%') {
      out += *f;
      continue;
    }
    // Remembers the '%' so that an unknown conversion can be copied whole, its '#' included.
    const char* start = f;
    const bool sharp = f[1] == '#';
    if (sharp) ++f;
    const char c = f[1];
    // A format ending in "%" or "%#" is copied as it stands; going on would step past the
    // terminator.
    if (c == '\0') {
      out.append(start);
      break;
    }
    ++f;
    switch (c) {
      case 'a': out += RZWeekdayName(p.weekday, true); break;
      case 'A': out += RZWeekdayName(p.weekday, false); break;
      case 'b': out += RZMonthName(p.month, true); break;
      case 'B': out += RZMonthName(p.month, false); break;
      case 'd': out += Number(p.day, 2, sharp); break;
      case 'm': out += Number(p.month, 2, sharp); break;
      // The remainder is negative for negative years, so it is shifted back into 0 to 99: year -5
      // gives 95.
      case 'y': out += Number(((p.year % 100) + 100) % 100, 2, sharp); break;
      case 'Y': out += Number(p.year, 1, true); break;
      case 'H': out += Number(p.hour, 2, sharp); break;
      case 'I': out += Number(Hour12(p.hour), 2, sharp); break;
      case 'M': out += Number(p.minute, 2, sharp); break;
      case 'S': out += Number(p.second, 2, sharp); break;
      case 'j': out += Number(p.yearDay + 1, 3, sharp); break;
      case 'w': out += Number(p.weekday, 1, true); break;
      case 'p': out += p.hour < 12 ? "AM" : "PM"; break;
      case 'x': out += RZFormatDate(seconds, sharp ? "%A %#d %B %Y" : "%d/%m/%Y"); break;
      case 'X': out += RZFormatDate(seconds, "%H:%M:%S"); break;
      // The flag is passed down inside the nested format, where "%#x" picks the long date.
      case 'c': out += RZFormatDate(seconds, sharp ? "%#x %H:%M:%S" : "%x %X"); break;
      case '%': out += '%'; break;
      // Copies from the '%' through the unknown character, so "%#q" comes out unchanged.
      default: out.append(start, f + 1); break;
    }
  }
  return out;
}
