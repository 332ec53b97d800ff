/*
 * Turns digits alone, or one of two given words, into hours:minutes text and hands the result to
 * the time-of-day parser, which alone decides whether it is a valid time.
 */
#include "plan/RZMealTimeText.h"

#include <algorithm>

#include "host/ui/text/RZTimeOfDay.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Join(std::string_view hours, std::string_view minutes) {
  std::string text(hours);
  text += ':';
  text += minutes;
  return text;
}

}  // namespace

std::string RZNormalizeMealTime(std::string_view typed, std::string_view noonWord, std::string_view midnightWord) {
  if (typed.size() <= 2) return std::string(typed);
  if (std::all_of(typed.begin(), typed.end(), IsDigit)) {
    // With zeros only the search finds nothing and the cut falls at the end, so "0000" leaves no
    // digits and gives "0:0".
    const std::string_view digits = typed.substr(std::min(typed.find_first_not_of('0'), typed.size()));
    if (digits.empty()) return Join("0", "0");
    // "012" leaves just "12", too short to split, and goes on as typed.
    if (digits.size() <= 2) return std::string(typed);
    // The last two digits are the minutes; "9999" becomes "99:99" unchecked.
    return Join(digits.substr(0, digits.size() - 2), digits.substr(digits.size() - 2));
  }
  if (SameWord(typed, noonWord)) return Join("12", "0");
  if (SameWord(typed, midnightWord)) return Join("0", "0");
  return std::string(typed);
}

std::optional<long> RZReadMealTime(std::string_view typed, std::string_view noonWord, std::string_view midnightWord) {
  return RZParseTimeOfDay(RZNormalizeMealTime(typed, noonWord, midnightWord));
}
