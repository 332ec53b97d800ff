#pragma once
// Text measures from the font files the page draws with (DejaVu Sans, its bold and
// oblique forms), read by FreeType and shaped by HarfBuzz (kerning included, as the
// browser shapes it), at the em size the SVG renderer gives each font height. Every face
// name measures as DejaVu Sans, since that is what the page shows for every face.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "host/rtc/RTCStatus.h"
#include "host/ui/paint/AFXFontMetrics.h"

class RZFreeTypeMetrics : public AFXFontMetrics {
 public:
  RZFreeTypeMetrics();
  ~RZFreeTypeMetrics() override;
  RZFreeTypeMetrics(const RZFreeTypeMetrics&) = delete;
  RZFreeTypeMetrics& operator=(const RZFreeTypeMetrics&) = delete;

  // Opens the four faces in `folder`.
  RTCStatus Load(const std::string& folder);

  AFXTextMetrics GetMetrics(const CFont& font) const override;
  int GetTextWidth(const CFont& font, std::string_view text) const override;

 private:
  struct Face;
  const Face& FaceOf(const CFont& font) const;

  struct Library;
  std::unique_ptr<Library> library_;
  // Regular, bold, oblique, bold oblique.
  std::unique_ptr<Face> faces_[4];
  // Widths already measured: a table refill measures the same texts again and again.
  mutable std::map<std::tuple<int, int, std::string>, int, std::less<>> widths_;
};
