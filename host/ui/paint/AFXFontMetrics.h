#pragma once
// How text is measured. Every measurement of the framework goes through the current
// metrics; the default is a deterministic table (AFXTableFontMetrics), so that layouts and
// tests do not depend on the fonts of the machine.
#include <string_view>

#include "host/ui/paint/AFXTextMetrics.h"
#include "host/ui/paint/CFont.h"

class AFXFontMetrics {
 public:
  virtual ~AFXFontMetrics() = default;

  virtual AFXTextMetrics GetMetrics(const CFont& font) const = 0;
  // The advance width in pixels of UTF-8 `text` on one line (no tabs, no line breaks).
  virtual int GetTextWidth(const CFont& font, std::string_view text) const = 0;

  // The metrics in force (never null).
  static const AFXFontMetrics& Current();
  // Puts `metrics` in force (null: the default table); returns the previous one so that a
  // test or the host program can put it back. Requires: `metrics` outlives its use.
  static const AFXFontMetrics* SetCurrent(const AFXFontMetrics* metrics);
};
