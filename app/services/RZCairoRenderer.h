#pragma once
// Turns display lists into a PDF document through cairo, a page per list: fills, lines,
// texts (in DejaVu Sans, at the size the font metrics measured) and pictures.
#include <string>
#include <vector>

#include "app/services/RZPrintedPages.h"
#include "host/rtc/RTCStatus.h"

class RZCairoRenderer {
 public:
  // The PDF's bytes in `pdf`.
  static RTCStatus RenderPdf(const std::vector<RZPrintedPage>& pages, std::string& pdf);
  // An HTML document that shows the pages one below the other, each as inline SVG (its texts
  // stay texts), a page to a printed sheet.
  static std::string RenderHtml(const std::vector<RZPrintedPage>& pages, const std::string& title);
};
