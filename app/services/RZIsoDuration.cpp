/*
 * Reads a duration from left to right in one pass, adding each number times the length of its unit
 * to a total in seconds. "PT1H30M" gives 3600 + 30 * 60 = 5400. A part that does not fit ends the
 * reading with no value.
 */
#include "app/services/RZIsoDuration.h"

#include <cmath>

namespace {

// 366 days are 31,622,400 seconds, which fits even a 32-bit long.
constexpr double kLongest = 366.0 * 86400;
// Counts for the whole digits and for the decimals separately; leading zeros count too.
constexpr int kMostDigits = 9;

}  // namespace

std::optional<long> RZIsoDuration::Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // The shortest duration has three characters, such as "P1D".
  if (text.size() < 3 || (text[0] != 'P' && text[0] != 'p')) {
    return std::nullopt;
  }
  double seconds = 0;
  bool inTime = false;
  bool anyPart = false;
  // Each designator once, in order: date part W D, then T, then H M S.
  int lastRank = 0;
  std::size_t i = 1;
  while (i < text.size()) {
    if (text[i] == 'T' || text[i] == 't') {
      if (inTime) return std::nullopt;
      inTime = true;
      ++i;
      continue;
    }
    double value = 0;
    int digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      if (++digits > kMostDigits) return std::nullopt;
      value = value * 10 + (text[i] - '0');
      ++i;
    }
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
      ++i;
      double scale = 0.1;
      int decimals = 0;
      while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        if (++decimals > kMostDigits) return std::nullopt;
        value += (text[i] - '0') * scale;
        scale /= 10;
        ++i;
      }
      digits += decimals;
    }
    // Refuses a designator without a number, as in "PTM", and a number without a designator, as in
    // "PT15".
    if (digits == 0 || i >= text.size()) {
      return std::nullopt;
    }
    const char designator = static_cast<char>(text[i] & ~0x20);  // upper case
    ++i;
    int rank = 0;
    double unit = 0;
    // Which units are known depends on the side of the "T": "PT1M" is a minute, while "P1M", a
    // month, falls through to the refusal.
    if (!inTime && designator == 'W') {
      rank = 1, unit = 7 * 86400.0;
    } else if (!inTime && designator == 'D') {
      rank = 2, unit = 86400.0;
    } else if (inTime && designator == 'H') {
      rank = 3, unit = 3600.0;
    } else if (inTime && designator == 'M') {
      rank = 4, unit = 60.0;
    } else if (inTime && designator == 'S') {
      rank = 5, unit = 1.0;
    } else {
      return std::nullopt;
    }
    // "PT30M1H" is refused here: H has rank 3 after M with rank 4. An equal rank is a repeated
    // unit.
    if (rank <= lastRank) {
      return std::nullopt;
    }
    lastRank = rank;
    seconds += value * unit;
    anyPart = true;
  }
  if (!anyPart || seconds > kLongest) {
    return std::nullopt;
  }
  return static_cast<long>(std::lround(seconds));
}
