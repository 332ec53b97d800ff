/*
 * Measures text by adding up fixed advances per character, in font units, and scaling the sum to
 * pixels. GetTextWidth joins the two halves: GetAdvances picks the regular or bold table and sums,
 * GetRunWidth scales and rounds. A caller may add the advances of adjoining runs itself and call
 * GetRunWidth once on the total, as long as it cuts between whole characters. No call depends on
 * an earlier one.
 */
#include "host/ui/paint/AFXTableFontMetrics.h"

#include <cmath>
#include <cstdint>

#include "host/ui/text/RZText.h"

namespace {

constexpr int kUnitsPerEm = 2048;
constexpr int kAscender = 1901;
constexpr int kDescender = 483;
constexpr int kDefaultAdvance = 1303;  // a digit's width, for characters outside the tables

// Advances of the printable ASCII characters 32 to 126.
constexpr std::uint16_t kRegular[95] = {
    651,  821,  942,  1716, 1303, 1946, 1597, 563,  799,  799,  1024, 1716, 651,  739,  651,  690,
    1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 1303, 690,  690,  1716, 1716, 1716, 1087,
    2048, 1401, 1405, 1430, 1577, 1294, 1178, 1587, 1540, 604,  604,  1343, 1141, 1767, 1532, 1612,
    1235, 1612, 1423, 1300, 1251, 1499, 1401, 2025, 1403, 1251, 1403, 799,  690,  799,  1716, 1024,
    1024, 1255, 1300, 1126, 1300, 1260, 721,  1300, 1298, 569,  569,  1186, 569,  1995, 1298, 1253,
    1300, 1300, 842,  1067, 803,  1298, 1212, 1675, 1212, 1212, 1075, 1303, 690,  1303, 1716};
constexpr std::uint16_t kBold[95] = {
    713,  934,  1067, 1716, 1425, 2052, 1786, 627,  936,  936,  1071, 1716, 778,  850,  778,  748,
    1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 1425, 819,  819,  1716, 1716, 1716, 1188,
    2048, 1585, 1561, 1503, 1700, 1399, 1399, 1681, 1714, 762,  762,  1587, 1305, 2038, 1714, 1741,
    1501, 1741, 1577, 1475, 1397, 1663, 1585, 2259, 1579, 1483, 1485, 936,  748,  936,  1716, 1024,
    1024, 1382, 1466, 1214, 1466, 1389, 891,  1466, 1458, 702,  702,  1362, 702,  2134, 1458, 1407,
    1466, 1466, 1010, 1219, 979,  1458, 1335, 1892, 1321, 1335, 1192, 1458, 748,  1458, 1716};

// The letters U+00C0 to U+00FF measure as their unaccented forms (signs and ligatures as
// the nearest letter).
constexpr char kLatin1Base[65] =
    "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs"
    "aaaaaaaceeeeiiiionooooo/ouuuuypy";

int Advance(char32_t c, const std::uint16_t* table) {
  if (c >= 32 && c < 127) return table[c - 32];
  // The letter table must hold only characters 32 to 126, or the index leaves the advance table.
  // U+00E9 is entry 41, 'e', so it measures 1260 in the regular face.
  if (c >= 0xC0 && c <= 0xFF) return table[kLatin1Base[c - 0xC0] - 32];
  if (c == 0xA0) return table[0];                      // no-break space
  if (c == 0x2019 || c == 0x2018) return table['\'' - 32];
  if (c == 0x2026) return kUnitsPerEm;                 // ellipsis
  return kDefaultAdvance;
}

}  // namespace

double AFXTableFontMetrics::EmSize(int height) {
  // A line is 1901 + 483 = 2384 units high, more than the em, so a 16 pixel line has an em of
  // about 13.7 pixels.
  return static_cast<double>(height) * kUnitsPerEm / (kAscender + kDescender);
}

AFXTextMetrics AFXTableFontMetrics::GetMetrics(const CFont& font) const {
  AFXTextMetrics m;
  // A height of zero or less counts as one pixel; GetRunWidth applies the same rule, so widths and
  // heights agree.
  const int height = font.GetHeight() > 0 ? font.GetHeight() : 1;
  m.tmHeight = height;
  m.tmAscent = static_cast<int>(std::lround(static_cast<double>(height) * kAscender / (kAscender + kDescender)));
  // Taken as the remainder, not rounded by itself, so that the two always add up to the height: 16
  // gives 13 and 3.
  m.tmDescent = height - m.tmAscent;
  m.tmExternalLeading = height / 8;
  const std::uint16_t* table = font.IsBold() ? kBold : kRegular;
  m.tmAveCharWidth = static_cast<int>(std::lround(EmSize(height) * table['x' - 32] / kUnitsPerEm));
  // 2259 is the bold 'W', the widest entry of both tables; regular fonts report it too.
  m.tmMaxCharWidth = static_cast<int>(std::lround(EmSize(height) * 2259 / kUnitsPerEm));
  return m;
}

int AFXTableFontMetrics::GetTextWidth(const CFont& font, std::string_view text) const {
  return GetRunWidth(font, GetAdvances(font, text));
}

std::int64_t AFXTableFontMetrics::GetAdvances(const CFont& font, std::string_view text) const {
  const std::uint16_t* table = font.IsBold() ? kBold : kRegular;
  std::int64_t units = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const auto byte = static_cast<unsigned char>(text[offset]);
    if (byte >= 32 && byte < 127) {  // most text is plain ASCII
      units += table[byte - 32];
      ++offset;
    } else {
      // RZNextCodePoint has to move offset past the character, as nothing else on this branch
      // does. Control characters come here too.
      units += Advance(RZNextCodePoint(text, offset), table);
    }
  }
  return units;
}

int AFXTableFontMetrics::GetRunWidth(const CFont& font, std::int64_t advances) const {
  const int height = font.GetHeight() > 0 ? font.GetHeight() : 1;
  // Rounding waits for the whole run: at height 16 one digit is 8.75 pixels, so two give 17, where
  // adding rounded widths would give 18.
  return static_cast<int>(std::lround(EmSize(height) * static_cast<double>(advances) / kUnitsPerEm));
}
