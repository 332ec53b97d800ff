#pragma once
// The base of the framework's controls: a window with a font. A control without a font of
// its own paints with the framework's default font.
#include <optional>
#include <string>

#include "host/ui/CWnd.h"
#include "host/ui/paint/CBrush.h"
#include "host/ui/paint/CFont.h"

class AFXControl : public CWnd {
 public:
  void SetFont(const CFont& font, bool redraw = true);
  const CFont& GetFont() const;
  bool HasOwnFont() const { return font_.has_value(); }

 protected:
  // The brush and colours the parent gives this control (kind: CTLCOLOR_...), set on `dc`;
  // `fallback` when the parent has no answer.
  CBrush AskColors(CDC& dc, unsigned kind, const CBrush& fallback);

 private:
  std::optional<CFont> font_;
};
