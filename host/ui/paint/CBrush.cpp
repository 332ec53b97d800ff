/*
 * Builds hollow and pattern brushes from a default brush, whose unused colour stays white.
 */
#include "host/ui/paint/CBrush.h"

CBrush CBrush::Hollow() {
  CBrush brush;
  brush.kind_ = Kind::kHollow;
  return brush;
}

CBrush CBrush::FromPattern(const Pattern& rows) {
  CBrush brush;
  brush.kind_ = Kind::kPattern;
  brush.pattern_ = rows;
  return brush;
}

CBrush CBrush::FromPattern16(const std::array<std::uint16_t, 8>& rows) {
  Pattern bytes{};
  // 0xAAAA becomes 0xAA, setting pixels 0, 2, 4 and 6.
  for (std::size_t i = 0; i < rows.size(); ++i) bytes[i] = static_cast<std::uint8_t>(rows[i] & 0xFF);
  return FromPattern(bytes);
}
