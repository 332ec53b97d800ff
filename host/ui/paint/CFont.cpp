/*
 * Derives a font by copying one and changing only its weight.
 */
#include "host/ui/paint/CFont.h"

CFont CFont::WithWeight(int weight) const {
  CFont font = *this;
  font.weight_ = weight;
  return font;
}
