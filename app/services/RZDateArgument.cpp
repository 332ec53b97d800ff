/*
 * Reads and writes calendar days for the command line, checking the fixed layout first, then the
 * digits, then the ranges.
 */
#include "app/services/RZDateArgument.h"

#include "host/ui/text/RZDateFormat.h"
#include "host/ui/text/RZDateParts.h"

namespace {

// Refuses signs and blanks too. The callers pass at most four characters, so the value cannot
// overflow.
std::optional<int> Digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<long> RZDateArgument::Parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') {
    return std::nullopt;
  }
  const std::optional<int> year = Digits(text.substr(0, 4));
  const std::optional<int> month = Digits(text.substr(5, 2));
  const std::optional<int> day = Digits(text.substr(8, 2));
  // The month is checked before RZDaysInMonth is asked, so that it gets a month from 1 to 12.
  if (!year || !month || !day || *year < 1970 || *year > 2037 || *month < 1 || *month > 12 || *day < 1 ||
      *day > RZDaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  return RZMakeDate(*year, *month, *day);
}

std::string RZDateArgument::Format(long date) { return RZFormatDate(date, "%d/%m/%Y"); }
