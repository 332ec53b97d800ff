#pragma once
// Turns a display list into an SVG document, to look at a window and to compare pictures.
// Texts name a face with the widths of the default font metrics, so that what shows
// matches what was measured.
#include <optional>
#include <string>
#include <string_view>

#include "host/ui/CSize.h"
#include "host/ui/paint/AFXColor.h"
#include "host/ui/paint/AFXDisplayList.h"

class AFXSvgRenderer {
 public:
  // A picture of `size` pixels on a `background` ground (none: what lies below shows
  // where nothing was drawn).
  explicit AFXSvgRenderer(CSize size, std::optional<COLORREF> background = RGB(255, 255, 255))
      : size_(size), background_(background) {}

  // Starts the ids of the picture's definitions (clips, patterns, pictures), so that several
  // pictures can live in one document.
  void SetIdPrefix(std::string prefix) { idPrefix_ = std::move(prefix); }

  std::string Render(const AFXDisplayList& list) const;

  // `text` made safe for XML character data and attribute values: markup characters
  // escaped, control characters dropped, malformed UTF-8 replaced.
  static std::string Escape(std::string_view text);

 private:
  CSize size_;
  std::optional<COLORREF> background_;
  std::string idPrefix_;
};
