#pragma once
// A brush: a solid colour, nothing (hollow), or an 8 x 8 monochrome pattern. A pattern is
// painted with the device context's text colour where a bit is set and its background colour
// where it is clear, aligned on the device's pixel grid, as the grid lines of tables need.
#include <array>
#include <cstdint>

#include "host/ui/paint/AFXColor.h"

class CBrush {
 public:
  enum class Kind { kSolid, kHollow, kPattern };
  // Eight rows of eight pixels, the high bit of each row being its leftmost pixel.
  using Pattern = std::array<std::uint8_t, 8>;

  // A white solid brush.
  CBrush() = default;
  explicit CBrush(COLORREF color) : color_(color) {}

  static CBrush Hollow();
  static CBrush FromPattern(const Pattern& rows);
  // A pattern given as the 16-bit rows of a monochrome bitmap (0xAAAA, 0x5555, ...): the low
  // byte of each row, the first in memory, holds its eight pixels.
  static CBrush FromPattern16(const std::array<std::uint16_t, 8>& rows);

  Kind GetKind() const { return kind_; }
  COLORREF GetColor() const { return color_; }
  const Pattern& GetPattern() const { return pattern_; }

  bool operator==(const CBrush&) const = default;

 private:
  Kind kind_ = Kind::kSolid;
  COLORREF color_ = RGB(255, 255, 255);
  Pattern pattern_{};
};
