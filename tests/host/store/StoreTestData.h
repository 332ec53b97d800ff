#pragma once
// Byte values for store tests.
#include <cstdint>
#include <string_view>

#include "host/store/RZStore.h"

inline RZBytes TestBytes(std::string_view text) { return RZBytes(text.begin(), text.end()); }

// `size` bytes that depend on `seed`, with zero bytes among them.
inline RZBytes PatternBytes(std::uint32_t seed, std::size_t size) {
  RZBytes bytes(size);
  std::uint32_t state = seed * 2654435761u + 1;
  for (auto& byte : bytes) {
    state = state * 1664525u + 1013904223u;
    byte = static_cast<std::uint8_t>((state >> 24) % 7 == 0 ? 0 : state >> 24);
  }
  return bytes;
}
