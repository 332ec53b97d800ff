/*
 * Turns the subject's meals into pages and either writes them to a chosen file or opens the
 * preview. Both ways go through the same Save, which picks the format from the file name.
 */
#include "app/services/RZPublishService.h"

#include "app/services/RZCairoRenderer.h"
#include "app/FileOutput.h"
#include "app/services/RZPagePreviewDlg.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/CFileDialog.h"

namespace {

constexpr const char* kFilter = "PDF (*.pdf)|*.pdf|Page web (*.html)|*.html||";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

RTCStatus RZPublishService::Save(const std::vector<RZPrintedPage>& pages, const std::string& title,
                                 const std::string& path) {
  if (EndsWith(path, ".html") || EndsWith(path, ".htm")) {
    return WriteFileReplacing(path, RZCairoRenderer::RenderHtml(pages, title));
  }
  std::string pdf;
  // Rendered in memory first, so a failed rendering returns its status before the target file is
  // touched.
  RTCStatus status = RZCairoRenderer::RenderPdf(pages, pdf);
  return status.ok() ? WriteFileReplacing(path, pdf) : status;
}

int RZPublishService::Perform(int /*b*/) {
  RZMealCollection meals;
  meals.AddSubject(dynamic_cast<RZObject*>(GetSubject()));
  const std::vector<RZPrintedPage> pages = RZPrintedPages::Lay(meals);
  // Checked before any window opens: a subject without pages gives 0 and shows nothing.
  if (pages.empty()) {
    return 0;
  }
  const std::string title = "Repas";
  // Captures the pages and title by reference, which holds because both dialogs are modal and
  // finish before these locals go.
  const auto save = [&](const std::string& path) { return Save(pages, title, path); };
  if (mode_ == Mode::kPageDesign) {
    RZPagePreviewDlg preview(pages, window_);
    preview.OfferSave("repas.pdf", kFilter, save);
    preview.DoModal();
    // The preview counts as done once closed, whether or not the pages were saved.
    return 1;
  }
  CFileDialog chooser(false, "pdf", "repas.pdf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kFilter, window_);
  chooser.SetTitle("Imprimer dans un fichier");
  // Cancelling returns 0 without a message; a failed save also returns 0, but tells the person
  // why.
  if (chooser.DoModal() != IDOK) {
    return 0;
  }
  const RTCStatus status = save(chooser.GetPathName());
  if (!status.ok()) {
    AfxMessageBox(status.message(), MB_OK | MB_ICONEXCLAMATION);
    return 0;
  }
  return 1;
}
