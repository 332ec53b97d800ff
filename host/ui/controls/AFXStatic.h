#pragma once
// The framework's label: a static text with colours of its own (text, disabled text,
// background), as the windows set them from the preferences.
#include <optional>

#include "host/ui/controls/CStatic.h"
#include "host/ui/paint/AFXColor.h"

class AFXStatic : public CStatic {
 public:
  void SetTextColor(COLORREF color);
  void SetDisabledTextColor(COLORREF color);
  void SetBackgroundColor(COLORREF color);
  std::optional<COLORREF> GetTextColor() const { return text_; }
  std::optional<COLORREF> GetBackgroundColor() const { return background_; }

 protected:
  void ApplyColors(CDC& dc, CBrush& background) override;

 private:
  std::optional<COLORREF> text_;
  std::optional<COLORREF> disabled_;
  std::optional<COLORREF> background_;
};
