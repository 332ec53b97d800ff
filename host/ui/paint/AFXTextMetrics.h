#pragma once

// The vertical measures of a font, in pixels; tmHeight = tmAscent + tmDescent is the height
// of one line of text, tmExternalLeading the space a font suggests between lines.
struct AFXTextMetrics {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;

  bool operator==(const AFXTextMetrics&) const = default;
};
