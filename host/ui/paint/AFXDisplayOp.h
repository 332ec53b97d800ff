#pragma once
// One drawing operation as painted: positions in device pixels after the window origin, and
// already clipped. Fills are cut to the visible pieces (`rect` is what shows); lines, texts
// and pictures keep their own geometry and carry the visible piece in `clip` (one operation
// per piece of the clip region they meet).
#include <optional>
#include <string>

#include "host/ui/CPoint.h"
#include "host/ui/CRect.h"
#include "host/ui/paint/AFXColor.h"
#include "host/ui/paint/AFXImage.h"
#include "host/ui/paint/CBrush.h"
#include "host/ui/paint/CFont.h"

enum class AFXOpKind { kFill, kLine, kText, kPicture };

struct AFXDisplayOp {
  AFXOpKind kind = AFXOpKind::kFill;
  // Fill: the filled pixels. Text: the box of the line (left, top, advance width, line
  // height). Picture: where the whole picture lands.
  CRect rect;
  // The visible part (for fills the same as `rect`).
  CRect clip;
  // Line: from `from` to `to`, the last pixel excluded, `width` pixels wide.
  CPoint from;
  CPoint to;
  int width = 0;
  // Fill, line and text colour (resolved: no palette flag). For a pattern fill, the colour
  // of the set bits; `back` that of the clear bits.
  COLORREF color = 0;
  COLORREF back = 0;
  std::optional<CBrush::Pattern> pattern;
  // Text: the characters drawn (UTF-8, mnemonic marks removed), the font, the baseline
  // offset from rect.top, and the character index of the underlined mnemonic (-1: none).
  std::string text;
  CFont font;
  int ascent = 0;
  int mnemonic = -1;
  // Picture.
  AFXImagePtr image;
};
