/*
 * Walks UTF-8 text in two ways. Counting and truncating only look for continuation bytes to find
 * character boundaries, while decoding checks each sequence fully and replaces what is malformed.
 * The remaining helpers trim, substitute and split on bytes and return new strings.
 */
#include "host/ui/text/RZText.h"

namespace {

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at `text[offset]`; sets `length` to the bytes it takes (1 for a
// malformed one, which decodes as the replacement character).
char32_t DecodeAt(std::string_view text, std::size_t offset, std::size_t& length) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  // Stays 1 until every check has passed, so a malformed sequence costs one byte and decoding
  // resumes at the next.
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t extra = 0;
  char32_t value = 0;
  // The smallest value that needs this many bytes; the final check uses it to reject overlong
  // forms such as C0 80, which would decode to 0.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1, value = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, value = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  // The sequence would run past the end of the text: E2 82 alone has two bytes where three are
  // needed.
  if (offset + extra >= text.size()) return kReplacement;
  for (std::size_t i = 1; i <= extra; ++i) {
    const auto c = static_cast<unsigned char>(text[offset + i]);
    if (!IsContinuationByte(c)) return kReplacement;
    value = (value << 6) | (c & 0x3F);
  }
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kReplacement;
  length = extra + 1;
  return value;
}

}  // namespace

std::size_t RZCharOffset(std::string_view text, std::size_t index) {
  std::size_t offset = 0;
  for (std::size_t seen = 0; offset < text.size() && seen < index; ++seen) {
    // Takes the first byte whatever it is, then its continuation bytes, so each step advances even
    // on a stray byte.
    ++offset;
    while (offset < text.size() && IsContinuationByte(static_cast<unsigned char>(text[offset]))) {
      ++offset;
    }
  }
  return offset;
}

std::size_t RZCharCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t offset = 0; offset < text.size(); ++count) {
    // The offset always lies on a boundary found by the previous step, so the rest can be measured
    // as a text of its own.
    offset += RZCharOffset(text.substr(offset), 1);
  }
  return count;
}

std::string RZTruncateChars(std::string_view text, std::size_t limit) {
  return std::string(text.substr(0, RZCharOffset(text, limit)));
}

std::u32string RZDecodeUtf8(std::string_view text) {
  std::u32string out;
  // Each code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) out.push_back(RZNextCodePoint(text, offset));
  return out;
}

char32_t RZNextCodePoint(std::string_view text, std::size_t& offset) {
  std::size_t length = 0;
  const char32_t c = DecodeAt(text, offset, length);
  offset += length;
  return c;
}

std::string RZEncodeUtf8(char32_t c) {
  if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // U+00E9 gives C3 A9: the upper bits, 3, go into the lead byte and the lower six, 29 in
    // hexadecimal, into the continuation byte.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::string RZTrim(std::string_view text, std::string_view blanks) {
  const std::size_t first = text.find_first_not_of(blanks);
  // Text that is empty or all blanks ends here, since substr would throw on a start of npos.
  if (first == std::string_view::npos) {
    return std::string();
  }
  return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

std::string RZReplaceFirst(std::string pattern, std::string_view placeholder, std::string_view value) {
  const std::size_t at = pattern.find(placeholder);
  if (at != std::string::npos) {
    // The search is not repeated, so a placeholder inside the value stays as it is.
    pattern.replace(at, placeholder.size(), value);
  }
  return pattern;
}

std::vector<std::string> RZSplit(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  // The piece after the last separator; for "a," split at ',' start equals the size, which substr
  // accepts, and the piece is empty.
  pieces.emplace_back(text.substr(start));
  return pieces;
}
