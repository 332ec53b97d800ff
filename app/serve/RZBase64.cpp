/*
 * Turns base64 text into bytes by gathering six bits per character and emitting a byte whenever
 * eight are held; empty text gives an empty vector, not a failure.
 */
#include "app/serve/RZBase64.h"

namespace {

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> RZBase64::Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(text.size() / 4 * 3);
  unsigned buffer = 0;
  int bits = 0;
  // "TWE=" has one padding sign, so three characters are read: 19, 22 and 4 give the bytes 77 and
  // 97, leaving two zero bits.
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    const int value = ValueOf(text[i]);
    if (value < 0) return std::nullopt;
    buffer = (buffer << 6) | static_cast<unsigned>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<std::uint8_t>(buffer >> bits));
      buffer &= (1u << bits) - 1;
    }
  }
  // What padding stands for must be zero bits, as a well-formed encoder writes them.
  if (buffer != 0) return std::nullopt;
  return bytes;
}
