/*
 * Shows printed pages one at a time in a modal dialog with buttons to turn them. The template is
 * registered with the host's resources at start-up, and the constructor refers to it by IDD. Each
 * turn goes through Show, which keeps the page index, the pane, the page label and the two buttons
 * in step.
 */
#include "app/services/RZPagePreviewDlg.h"

#include <memory>

#include "app/services/RZPagePane.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

AFXDialogTemplate PreviewTemplate() {
  AFXDialogTemplate t;
  t.id = RZPagePreviewDlg::IDD;
  t.caption = "Mise en page";
  t.rect = CRect(0, 0, 320, 260);
  // The save button is the one item without WS_VISIBLE, so it starts hidden.
  t.items = {
      {RZPagePreviewDlg::kPageNumber, "Static", "", CRect(7, 222, 120, 232), WS_VISIBLE | SS_LEFT},
      {RZPagePreviewDlg::kPrevious, "Button", "Page précédente", CRect(7, 238, 77, 252), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {RZPagePreviewDlg::kNext, "Button", "Page suivante", CRect(81, 238, 151, 252), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {RZPagePreviewDlg::kSaveButton, "Button", "Enregistrer\xE2\x80\xA6", CRect(155, 238, 225, 252),
       WS_TABSTOP | BS_PUSHBUTTON},
      {IDOK, "Button", "Fermer", CRect(263, 238, 313, 252), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  return t;
}

[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(PreviewTemplate());
  return true;
}();

}  // namespace

// Keeps a reference to the pages, not a copy: the caller's vector must stay alive and unchanged
// while the dialog is in use.
RZPagePreviewDlg::RZPagePreviewDlg(const std::vector<RZPrintedPage>& pages, CWnd* parent)
    : RZSavingDlg(IDD, parent), pages_(pages) {}

bool RZPagePreviewDlg::OnInitDialog() {
  CRect area(7, 7, 313, 218);
  MapDialogRect(&area);
  // The pane has to exist before Show(0), which looks it up by kPage to hand it the first page.
  CreateChild(std::make_unique<RZPagePane>(), AFXCreateParams{"", "", WS_VISIBLE, area, kPage});
  Show(0);
  return RZSavingDlg::OnInitDialog();
}

// Clamps the index, so turning past either end stays on the last valid page. With no pages it
// returns early, since the clamp would get an upper bound of -1.
void RZPagePreviewDlg::Show(int page) {
  if (pages_.empty()) {
    return;
  }
  shown_ = std::clamp(page, 0, static_cast<int>(pages_.size()) - 1);
  if (auto* pane = dynamic_cast<RZPagePane*>(GetDlgItem(kPage))) {
    pane->SetPage(&pages_[static_cast<std::size_t>(shown_)]);
  }
  SetDlgItemText(kPageNumber, "Page " + std::to_string(shown_ + 1) + " sur " + std::to_string(pages_.size()));
  if (CWnd* previous = GetDlgItem(kPrevious)) previous->EnableWindow(shown_ > 0);
  if (CWnd* next = GetDlgItem(kNext)) next->EnableWindow(shown_ + 1 < static_cast<int>(pages_.size()));
}

void RZPagePreviewDlg::OnPrevious() { Show(shown_ - 1); }
void RZPagePreviewDlg::OnNext() { Show(shown_ + 1); }

const AFXCommandMap* RZPagePreviewDlg::GetCommandMap() const {
  // Built once and chained to the base class's table, so the commands of RZSavingDlg keep working
  // here.
  static const AFXCommandTable<RZPagePreviewDlg> table = AFXCommandTable<RZPagePreviewDlg>(RZSavingDlg::GetCommandMap())
                                                             .On(kPrevious, &RZPagePreviewDlg::OnPrevious)
                                                             .On(kNext, &RZPagePreviewDlg::OnNext);
  return &table;
}
