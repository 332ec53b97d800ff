/*
 * Shows a caption and a list of text lines in a dialog with a close button and a save button. The
 * template registers itself during static initialisation, and OnInitDialog fills the window from
 * the texts the constructor kept.
 */
#include "app/services/RZLinesDlg.h"

#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

AFXDialogTemplate LinesTemplate() {
  AFXDialogTemplate t;
  t.id = RZLinesDlg::IDD;
  t.rect = CRect(0, 0, 260, 220);
  t.items = {
      {RZLinesDlg::kLines, "ListBox", "", CRect(7, 7, 253, 190), WS_VISIBLE | WS_TABSTOP},
      {RZLinesDlg::kSaveButton, "Button", "Enregistrer\xE2\x80\xA6", CRect(7, 198, 80, 212),
       WS_TABSTOP | BS_PUSHBUTTON},
      {IDOK, "Button", "Fermer", CRect(203, 198, 253, 212), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  return t;
}

[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(LinesTemplate());
  return true;
}();

}  // namespace

RZLinesDlg::RZLinesDlg(std::string caption, std::vector<std::string> lines, CWnd* parent)
    : RZSavingDlg(IDD, parent), caption_(std::move(caption)), lines_(std::move(lines)) {}

bool RZLinesDlg::OnInitDialog() {
  SetWindowText(caption_);
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLines))) {
    for (const std::string& line : lines_) {
      list->AddString(line);
    }
  }
  // The base class comes last, so its own set-up finds the caption and the list already filled.
  return RZSavingDlg::OnInitDialog();
}
