#pragma once
// How text is measured. Every measurement of the framework goes through the current
// metrics; the default is a deterministic table (AFXTableFontMetrics), so that layouts and
// tests do not depend on the fonts of the machine.
#include <cstdint>
#include <string_view>

#include "host/ui/paint/AFXTextMetrics.h"
#include "host/ui/paint/CFont.h"

class AFXFontMetrics {
 public:
  virtual ~AFXFontMetrics() = default;

  virtual AFXTextMetrics GetMetrics(const CFont& font) const = 0;
  // The advance width in pixels of UTF-8 `text` on one line (no tabs, no line breaks).
  virtual int GetTextWidth(const CFont& font, std::string_view text) const = 0;

  // Measuring one text piece by piece, as the wrapper does. Metrics whose width of a text is
  // the advances of its characters added up, then scaled once, answer true and give those
  // advances (in units of their own) and the width of a run whose advances add up to a sum:
  // GetTextWidth(font, text) is GetRunWidth(font, GetAdvances(font, text)), so that each
  // character is measured once however the text is cut. Other metrics measure every run
  // with GetTextWidth.
  virtual bool AddsAdvances() const { return false; }
  virtual std::int64_t GetAdvances(const CFont& /*font*/, std::string_view /*text*/) const { return 0; }
  virtual int GetRunWidth(const CFont& /*font*/, std::int64_t /*advances*/) const { return 0; }

  // The metrics in force (never null).
  static const AFXFontMetrics& Current();
  // Puts `metrics` in force (null: the default table); returns the previous one so that a
  // test or the host program can put it back. Requires: `metrics` outlives its use.
  static const AFXFontMetrics* SetCurrent(const AFXFontMetrics* metrics);
};
