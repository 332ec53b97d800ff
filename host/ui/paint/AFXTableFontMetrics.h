#pragma once
// The default font metrics: fixed advance tables (those of a common sans-serif face, in
// 1/2048 of the em, one table for normal and one for bold weights) scaled by the font's
// height. Every face measures alike, so results are the same on every machine; the SVG
// renderer names a face of the same widths so that pictures match the measurements.
#include "host/ui/paint/AFXFontMetrics.h"

class AFXTableFontMetrics : public AFXFontMetrics {
 public:
  AFXTextMetrics GetMetrics(const CFont& font) const override;
  int GetTextWidth(const CFont& font, std::string_view text) const override;
  bool AddsAdvances() const override { return true; }
  std::int64_t GetAdvances(const CFont& font, std::string_view text) const override;
  int GetRunWidth(const CFont& font, std::int64_t advances) const override;

  // The em size in pixels (what a renderer uses as the font size) of a font whose line is
  // `height` pixels high.
  static double EmSize(int height);
};
