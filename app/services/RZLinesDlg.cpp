#include "app/services/RZLinesDlg.h"

#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/CFileDialog.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

AFXDialogTemplate LinesTemplate() {
  AFXDialogTemplate t;
  t.id = RZLinesDlg::IDD;
  t.caption = "";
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
    : CDialog(IDD, parent), caption_(std::move(caption)), lines_(std::move(lines)) {}

void RZLinesDlg::OfferSave(std::string defaultName, std::string filter, Saver save) {
  defaultName_ = std::move(defaultName);
  filter_ = std::move(filter);
  save_ = std::move(save);
}

bool RZLinesDlg::OnInitDialog() {
  SetWindowText(caption_);
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kLines))) {
    for (const std::string& line : lines_) {
      list->AddString(line);
    }
  }
  if (CWnd* save = GetDlgItem(kSaveButton)) {
    save->ShowWindow(save_ ? SW_SHOW : SW_HIDE);
  }
  return true;
}

void RZLinesDlg::OnSave() {
  if (!save_) {
    return;
  }
  CFileDialog chooser(false, "", defaultName_, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter_, this);
  chooser.SetTitle("Enregistrer sous");
  if (chooser.DoModal() != IDOK) {
    return;
  }
  const RTCStatus status = save_(chooser.GetPathName());
  if (!status.ok()) {
    AfxMessageBox(status.message(), MB_OK | MB_ICONEXCLAMATION);
  }
}

const AFXCommandMap* RZLinesDlg::GetCommandMap() const {
  static const AFXCommandTable<RZLinesDlg> table =
      AFXCommandTable<RZLinesDlg>(CDialog::GetCommandMap()).On(kSaveButton, &RZLinesDlg::OnSave);
  return &table;
}
