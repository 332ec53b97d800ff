/*
 * Measures text for the framework with the four font files the page uses. Load must succeed before
 * a measure is asked for, since the measures dereference the faces it stores. Each face is set so
 * that one pixel equals one font unit; shaping gives widths in those units, and they are scaled to
 * the font's height only at the end, so one face serves all heights.
 */
#include "app/serve/RZFreeTypeMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>

#include "app/serve/RZWebFiles.h"
#include "host/ui/paint/AFXTableFontMetrics.h"

namespace {

// Measures are taken at one pixel per font unit, unhinted, and scaled to the font's size;
// FreeType sizes are in 1/64 of a unit.
constexpr int kUnitsScale = 64;
// A measured width is kept for texts up to this many bytes; longer ones are measured each time.
constexpr std::size_t kCachedTextBytes = 256;
// 65536 entries; on reaching it the whole cache is emptied rather than trimmed.
constexpr std::size_t kCachedWidths = 1 << 16;

}  // namespace

struct RZFreeTypeMetrics::Library {
  FT_Library library = nullptr;
  ~Library() {
    if (library != nullptr) FT_Done_FreeType(library);
  }
};

struct RZFreeTypeMetrics::Face {
  FT_Face face = nullptr;
  hb_font_t* font = nullptr;
  int unitsPerEm = 2048;
  int ascender = 0;
  int descender = 0;
  ~Face() {
    // The HarfBuzz font holds its own reference to the FreeType face, so both references are given
    // up, the font's first.
    if (font != nullptr) hb_font_destroy(font);
    if (face != nullptr) FT_Done_Face(face);
  }
};

RZFreeTypeMetrics::RZFreeTypeMetrics() : library_(std::make_unique<Library>()) {}

RZFreeTypeMetrics::~RZFreeTypeMetrics() {
  // The faces belong to the library, and closing the library would free them too, so they must go
  // before it.
  for (auto& face : faces_) face.reset();
}

RTCStatus RZFreeTypeMetrics::Load(const std::string& folder) {
  if (library_->library == nullptr && FT_Init_FreeType(&library_->library) != 0) {
    return RTCStatus::Error("FreeType ne démarre pas");
  }
  for (int i = 0; i < 4; ++i) {
    const std::string path = folder + "/" + RZWebFiles::kFonts[i];
    auto face = std::make_unique<Face>();
    if (FT_New_Face(library_->library, path.c_str(), 0, &face->face) != 0) {
      return RTCStatus::Error("police illisible : " + path);
    }
    face->unitsPerEm = face->face->units_per_EM;
    face->ascender = face->face->ascender;
    // FreeType gives the descender as a negative number below the baseline; it is kept positive so
    // it can be added to the ascender.
    face->descender = -face->face->descender;
    // At 72 dpi a point is a pixel, so this size makes the em unitsPerEm pixels high.
    FT_Set_Char_Size(face->face, 0, face->unitsPerEm * kUnitsScale, 72, 72);
    face->font = hb_ft_font_create_referenced(face->face);
    hb_ft_font_set_load_flags(face->font, FT_LOAD_NO_HINTING);
    faces_[i] = std::move(face);
  }
  return RTCStatus::OK();
}

const RZFreeTypeMetrics::Face& RZFreeTypeMetrics::FaceOf(const CFont& font) const {
  // Bold adds 1 and italic adds 2, so the index must follow the order of RZWebFiles::kFonts: bold
  // italic is 3.
  return *faces_[(font.IsBold() ? 1 : 0) + (font.IsItalic() ? 2 : 0)];
}

AFXTextMetrics RZFreeTypeMetrics::GetMetrics(const CFont& font) const {
  const Face& face = FaceOf(font);
  const int height = font.GetHeight() > 0 ? font.GetHeight() : 1;
  const double em = AFXTableFontMetrics::EmSize(height);
  AFXTextMetrics m;
  m.tmHeight = height;
  // The height is shared out in the face's proportions. With an ascender of 1900 and a descender
  // of 500, a height of 16 gives an ascent of 13 and a descent of 3, which always add up to the
  // height.
  m.tmAscent = static_cast<int>(std::lround(static_cast<double>(height) * face.ascender / (face.ascender + face.descender)));
  m.tmDescent = height - m.tmAscent;
  m.tmExternalLeading = height / 8;
  m.tmAveCharWidth = GetTextWidth(font, "x");
  m.tmMaxCharWidth = static_cast<int>(std::lround(em * face.face->max_advance_width / face.unitsPerEm));
  return m;
}

int RZFreeTypeMetrics::GetTextWidth(const CFont& font, std::string_view text) const {
  const int height = font.GetHeight() > 0 ? font.GetHeight() : 1;
  const int style = (font.IsBold() ? 1 : 0) + (font.IsItalic() ? 2 : 0);
  const bool cached = text.size() <= kCachedTextBytes;
  if (cached) {
    auto it = widths_.find(std::make_tuple(height, style, std::string(text)));
    if (it != widths_.end()) return it->second;
  }
  const Face& face = FaceOf(font);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.font, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  long long advance = 0;
  for (unsigned i = 0; i < count; ++i) advance += positions[i].x_advance;
  hb_buffer_destroy(buffer);
  // The face is set to one pixel per font unit: advances come in 1/64 of a font unit.
  const double units = static_cast<double>(advance) / kUnitsScale;
  // An advance of 65536 is 1024 units; with 2048 units per em and an em size of 10 that makes 5
  // pixels. Rounding happens once, on the whole text.
  const int width = static_cast<int>(std::lround(AFXTableFontMetrics::EmSize(height) * units / face.unitsPerEm));
  if (cached) {
    if (widths_.size() >= kCachedWidths) widths_.clear();
    widths_.emplace(std::make_tuple(height, style, std::string(text)), width);
  }
  return width;
}
