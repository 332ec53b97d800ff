#pragma once
// Dialog units: the sizes of dialog templates, relative to the dialog font. A horizontal
// unit is a quarter of the font's average character width, a vertical unit an eighth of its
// height. This is the one conversion from dialog units to pixels.
#include <functional>
#include <string>

#include "host/ui/CRect.h"
#include "host/ui/CSize.h"

class AFXDialogUnits {
 public:
  // The average character width and the height of a font, in pixels.
  using Measure = std::function<CSize(const std::string& fontName, int points)>;

  // Installs the font measurement (the painting library does); an empty one restores the
  // default, 6 by 13 pixels for every font.
  static void SetMeasure(Measure measure);
  static CSize GetBaseUnits(const std::string& fontName, int points);

  // x * cx / 4 and y * cy / 8, for each edge.
  static CRect ToPixels(const CRect& units, CSize baseUnits);
};
