#pragma once
// vPublish, vPublishModal and vPageDesign: the subject's pages (a menu, a plan, days, a
// selection of them) printed to a PDF or an HTML file that the person names, or shown as a
// preview (page design) from which they can be saved the same way.
#include <string>
#include <vector>

#include "app/services/RZPrintedPages.h"
#include "host/model/RZService.h"
#include "host/rtc/RTCStatus.h"

class CWnd;

class RZPublishService : public RZService {
 public:
  enum class Mode { kPublish, kPageDesign };

  RZPublishService(CWnd* window, Mode mode) : window_(window), mode_(mode) {}
  int Perform(int b) override;

  // Writes the pages to `path`: HTML for a name ending in ".html" or ".htm", else PDF.
  static RTCStatus Save(const std::vector<RZPrintedPage>& pages, const std::string& title, const std::string& path);

 private:
  CWnd* window_;
  Mode mode_;
};
