#pragma once
// Reads base64 (the standard alphabet, with its "=" padding) as the page sends pictures.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class RZBase64 {
 public:
  // The bytes, or none when `text` is not well-formed base64.
  static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
};
