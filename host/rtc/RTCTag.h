#pragma once
// A tag names a kind of host object or property. It is a 32-bit value made of four
// characters, compared by value; its text form (the four characters, trailing blanks
// dropped) is the name under which tag-named clipboard formats are registered.
#include <cstdint>
#include <string>
#include <string_view>

#include "host/rtc/RZRequire.h"

using RTCTag = std::uint32_t;

// Requires: text holds one to four characters.
constexpr RTCTag RTCMakeTag(std::string_view text) {
  RZ_REQUIRE(!text.empty() && text.size() <= 4);
  RTCTag tag = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = i < text.size() ? text[i] : ' ';
    tag = (tag << 8) | static_cast<unsigned char>(c);
  }
  return tag;
}

inline std::string RTCTagText(RTCTag tag) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    text.push_back(static_cast<char>((tag >> shift) & 0xFF));
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\0')) {
    text.pop_back();
  }
  return text;
}
