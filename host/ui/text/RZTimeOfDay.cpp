#include "host/ui/text/RZTimeOfDay.h"

#include <cctype>
#include <string>

#include "host/ui/text/RZText.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads one or two digits at `pos`; fails on none or more than two (before reading a
// third, so that a long run of digits cannot overflow).
std::optional<int> ReadNumber(std::string_view s, std::size_t& pos) {
  const std::size_t start = pos;
  int value = 0;
  while (pos < s.size() && IsDigit(s[pos])) {
    if (pos - start == 2) return std::nullopt;
    value = value * 10 + (s[pos++] - '0');
  }
  if (pos == start) return std::nullopt;
  return value;
}

void SkipBlanks(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && std::isspace(static_cast<unsigned char>(s[pos]))) ++pos;
}

// "am", "pm", "a", "p", "a.m.", "p.m." in any case: 0 for AM, 12 for PM.
std::optional<int> ReadMeridiem(std::string_view rest) {
  std::string letters;
  for (char c : rest) {
    if (c == '.') continue;
    letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (letters == "am" || letters == "a") return 0;
  if (letters == "pm" || letters == "p") return 12;
  return std::nullopt;
}

}  // namespace

std::optional<long> RZParseTimeOfDay(std::string_view text) {
  const std::string s = RZTrim(text, " \t\n\v\f\r");
  std::size_t pos = 0;

  const std::optional<int> hours = ReadNumber(s, pos);
  if (!hours) return std::nullopt;
  int minutes = 0;
  int seconds = 0;
  if (pos < s.size() && (s[pos] == ':' || s[pos] == 'h' || s[pos] == 'H' || s[pos] == '.') &&
      (pos + 1 < s.size() && IsDigit(s[pos + 1]))) {
    ++pos;
    const std::optional<int> m = ReadNumber(s, pos);
    if (!m || *m > 59) return std::nullopt;
    minutes = *m;
    if (pos < s.size() && s[pos] == ':') {
      ++pos;
      const std::optional<int> sec = ReadNumber(s, pos);
      if (!sec || *sec > 59) return std::nullopt;
      seconds = *sec;
    }
  } else if (pos < s.size() && (s[pos] == 'h' || s[pos] == 'H') && pos + 1 == s.size()) {
    ++pos;  // "7h": the hour alone
  }
  SkipBlanks(s, pos);
  int hour = *hours;
  if (pos < s.size()) {
    const std::optional<int> meridiem = ReadMeridiem(s.substr(pos));
    if (!meridiem || hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + *meridiem;
  } else if (hour > 23) {
    return std::nullopt;
  }
  return static_cast<long>(hour) * 3600 + minutes * 60 + seconds;
}
