/*
 * Lets a dialog save its content through a function supplied by its owner. OfferSave stores that
 * function, and whether it is set decides both if the button is visible and if OnSave does
 * anything. OnInitDialog looks at it once, which is why the offer has to come before the dialog
 * opens.
 */
#include "app/services/RZSavingDlg.h"

#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/CFileDialog.h"

void RZSavingDlg::OfferSave(std::string defaultName, std::string filter, Saver save) {
  defaultName_ = std::move(defaultName);
  filter_ = std::move(filter);
  save_ = std::move(save);
}

bool RZSavingDlg::OnInitDialog() {
  if (CWnd* save = GetDlgItem(kSaveButton)) {
    save->ShowWindow(save_ ? SW_SHOW : SW_HIDE);
  }
  return CDialog::OnInitDialog();
}

void RZSavingDlg::OnSave() {
  // Calling an empty std::function would throw, so the command does nothing without a saver.
  if (!save_) {
    return;
  }
  CFileDialog chooser(false, "", defaultName_, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter_, this);
  chooser.SetTitle("Enregistrer sous");
  // Cancelling the file dialog is not an error: nothing is saved and no message appears.
  if (chooser.DoModal() != IDOK) {
    return;
  }
  const RTCStatus status = save_(chooser.GetPathName());
  if (!status.ok()) {
    AfxMessageBox(status.message(), MB_OK | MB_ICONEXCLAMATION);
  }
}

const AFXCommandMap* RZSavingDlg::GetCommandMap() const {
  static const AFXCommandTable<RZSavingDlg> table =
      AFXCommandTable<RZSavingDlg>(CDialog::GetCommandMap()).On(kSaveButton, &RZSavingDlg::OnSave);
  return &table;
}
