/*
 * Asks for a file name, renders the host's calendar over its whole range of dates and writes the
 * result. Perform returns 1 only once the file is written; a missing calendar, a cancelled dialog
 * and a failed write give 0, and only the last shows a message.
 */
#include "app/services/RZExportService.h"

#include "app/services/RZCalendarExport.h"
#include "app/FileOutput.h"
#include "app/services/RZHostCalendar.h"
#include "host/model/RZClock.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/CFileDialog.h"

int RZExportService::Perform(int /*b*/) {
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) {
    return 0;
  }
  CFileDialog chooser(false, "ics", "calendrier.ics", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                      "iCalendar (*.ics)|*.ics||", window_);
  chooser.SetTitle("Exporter le calendrier");
  if (chooser.DoModal() != IDOK) {
    return 0;
  }
  const std::string text =
      RZCalendarExport::Write(*calendar, RZHostCalendar::kFirstDate, RZHostCalendar::kLastDate, RZClock::Instance().Now());
  const RTCStatus status = WriteFileReplacing(chooser.GetPathName(), text);
  if (!status.ok()) {
    AfxMessageBox(status.message(), MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}
