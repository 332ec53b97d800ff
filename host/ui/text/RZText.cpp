#include "host/ui/text/RZText.h"

namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

// The byte offset just past the first `limit` characters (or the end).
std::size_t OffsetOfChar(std::string_view text, std::size_t limit) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size() && seen < limit; ++seen) {
    ++offset;
    while (offset < text.size() && IsContinuationByte(static_cast<unsigned char>(text[offset]))) {
      ++offset;
    }
  }
  return offset;
}

}  // namespace

std::size_t RZCharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) {
    offset += OffsetOfChar(text.substr(offset), 1);
  }
  return count;
}

std::string RZTruncateChars(std::string_view text, std::size_t limit) {
  return std::string(text.substr(0, OffsetOfChar(text, limit)));
}
