#pragma once
// Colours are 32-bit values 0x00BBGGRR. The preferences hand out palette-relative colours
// (bit 0x02000000 set); on our true-colour surface they are the same colour.
#include <cstdint>

using COLORREF = std::uint32_t;

constexpr COLORREF RGB(unsigned red, unsigned green, unsigned blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
// The flag of a palette-relative colour, the form in which the preferences give colours.
constexpr COLORREF kPaletteRelative = 0x02000000u;
// The palette-relative form of a colour, as the preferences give it.
constexpr COLORREF PALETTERGB(unsigned red, unsigned green, unsigned blue) {
  return kPaletteRelative | RGB(red, green, blue);
}
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// The colour actually painted: the palette-relative flag (and any other high byte) dropped.
constexpr COLORREF AFXResolveColor(COLORREF c) { return c & 0x00FFFFFFu; }
