#pragma once
// Dates as the command line writes them: "2026-12-24", a day from 1970 to 2037.
#include <optional>
#include <string>
#include <string_view>

class RZDateArgument {
 public:
  // The date of that day's midnight; nothing for anything but a real day written AAAA-MM-JJ.
  static std::optional<long> Parse(std::string_view text);
  // "24/12/2026".
  static std::string Format(long date);
};
