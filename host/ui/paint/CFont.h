#pragma once
// A font: face, height of a line in pixels (ascent plus descent), weight (400 normal, 700
// bold), italic and underline. Fonts are values; the device context keeps a copy.
#include <string>
#include <utility>

#include "host/model/RZFontInfo.h"

// The face of the framework's small fonts (the captions of calendar cells).
inline constexpr const char* kSmallFontsFace = "Small Fonts";

class CFont {
 public:
  // The framework's default font, the one a device context starts with.
  CFont() = default;
  explicit CFont(const RZFontInfo& font)
      : face_(font.face), height_(font.height), weight_(font.weight), italic_(font.italic) {}
  CFont(std::string face, int height, int weight = 400, bool italic = false, bool underline = false)
      : face_(std::move(face)), height_(height), weight_(weight), italic_(italic), underline_(underline) {}

  // The framework's small font, `height` pixels high.
  static CFont SmallFonts(int height = 10) { return CFont(kSmallFontsFace, height); }
  // The same font with another weight (the bold form of a preference's font).
  CFont WithWeight(int weight) const;

  const std::string& GetFace() const { return face_; }
  int GetHeight() const { return height_; }
  int GetWeight() const { return weight_; }
  bool IsBold() const { return weight_ >= 600; }
  bool IsItalic() const { return italic_; }
  bool IsUnderline() const { return underline_; }

  bool operator==(const CFont&) const = default;

 private:
  std::string face_ = "Sans";
  int height_ = 13;
  int weight_ = 400;
  bool italic_ = false;
  bool underline_ = false;
};
