#pragma once
#include <string>

// A font as the preferences give it: face, height in pixels, weight (400 normal, 700 bold).
struct RZFontInfo {
  std::string face = "Sans";
  int height = 13;
  int weight = 400;
  bool italic = false;

  bool operator==(const RZFontInfo&) const = default;
};
