#pragma once
// vExport: writes the whole calendar as an iCalendar file that the person names.
#include "host/model/RZService.h"

class CWnd;

class RZExportService : public RZService {
 public:
  explicit RZExportService(CWnd* window) : window_(window) {}
  int Perform(int b) override;

 private:
  CWnd* window_;
};
