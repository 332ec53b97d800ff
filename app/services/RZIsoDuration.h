#pragma once
// ISO 8601 durations as recipes state their times: "PT1H30M", "PT20M", "P0DT0H45M",
// "P1DT2H", "PT90S", "PT0.5H". Weeks count 7 days; years and months are refused (a recipe
// time is never one).
#include <optional>
#include <string_view>

class RZIsoDuration {
 public:
  // The duration in seconds; nothing when `text` is not such a duration or exceeds a year.
  static std::optional<long> Parse(std::string_view text);
};
