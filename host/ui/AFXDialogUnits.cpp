/*
 * Converts template rectangles to pixels with base units from an installed measure.
 */
#include "host/ui/AFXDialogUnits.h"

namespace {
AFXDialogUnits::Measure& Installed() {
  static AFXDialogUnits::Measure measure;
  return measure;
}
}  // namespace

void AFXDialogUnits::SetMeasure(Measure measure) { Installed() = std::move(measure); }

CSize AFXDialogUnits::GetBaseUnits(const std::string& fontName, int points) {
  if (Installed()) {
    return Installed()(fontName, points);
  }
  return CSize(6, 13);
}

CRect AFXDialogUnits::ToPixels(const CRect& units, CSize baseUnits) {
  // Multiplies before dividing, then truncates: at 6 by 13, right 50 gives 300 / 4 = 75, bottom 14
  // gives 182 / 8 = 22.
  return CRect(units.left * baseUnits.cx / 4, units.top * baseUnits.cy / 8, units.right * baseUnits.cx / 4,
               units.bottom * baseUnits.cy / 8);
}
