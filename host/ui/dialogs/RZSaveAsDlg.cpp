/*
 * Registers the dialog's template and its one message as the library loads, then runs the dialog
 * between its controls and its members. OnInitDialog fills the controls from what the constructor
 * was given, a choice in the list overwrites the name field, and OnOK reads the fields back. The
 * results are stored only when OnOK succeeds, so after a cancel name_ still holds the initial name
 * and collection_ is still 0.
 */
#include "host/ui/dialogs/RZSaveAsDlg.h"

#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/resources/RZHostResources.h"
#include "host/ui/text/RZText.h"

namespace {

AFXDialogTemplate SaveAsTemplate() {
  AFXDialogTemplate t;
  t.id = RZSaveAsDlg::IDD;
  t.caption = "Enregistrer sous";
  t.rect = CRect(0, 0, 220, 150);
  t.items = {
      {0xFFFF, "Static", "Nom :", CRect(7, 9, 40, 17), WS_VISIBLE | SS_LEFT},
      {RZSaveAsDlg::kNameField, "RichEdit", "", CRect(44, 7, 213, 19), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
      {0xFFFF, "Static", "Existants :", CRect(7, 25, 80, 33), WS_VISIBLE | SS_LEFT},
      {RZSaveAsDlg::kExistingList, "ListBox", "", CRect(7, 35, 213, 95), WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY},
      {0xFFFF, "Static", "Fichier :", CRect(7, 103, 40, 111), WS_VISIBLE | SS_LEFT},
      {RZSaveAsDlg::kFileField, "RichEdit", "", CRect(44, 101, 213, 113), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
      {IDOK, "Button", "OK", CRect(107, 128, 157, 142), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {IDCANCEL, "Button", "Annuler", CRect(163, 128, 213, 142), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
  };
  return t;
}

// The template and its message join the host's resources when the library loads.
[[maybe_unused]] const bool registered = [] {
  // Runs during static initialization, so that the template is known under IDD before a dialog is
  // opened; the returned true only gives the constant a value.
  RZResourceModule& host = RZHostResources::GetModule();
  host.AddDialog(SaveAsTemplate());
  host.AddString(RZSaveAsDlg::kStrNameRequired, "Veuillez entrer un nom.");
  return true;
}();

}  // namespace

RZSaveAsDlg::RZSaveAsDlg(RTCTag kind, std::string initialName, std::string title, CWnd* parent)
    : CDialog(IDD, parent), kind_(kind), name_(std::move(initialName)), title_(std::move(title)) {}

bool RZSaveAsDlg::OnInitDialog() {
  if (!title_.empty()) {
    SetWindowText(title_);
  }
  if (auto* field = dynamic_cast<RZRichEdit*>(GetDlgItem(kNameField))) {
    field->LimitText(kMaxName);
  }
  SetDlgItemText(kNameField, name_);
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kExistingList))) {
    for (const std::string& existing : RZWorldMap::Instance().GetDocNames(kind_)) {
      list->AddString(existing);
    }
  }
  return true;
}

void RZSaveAsDlg::OnExistingChosen() {
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kExistingList))) {
    SetDlgItemText(kNameField, list->GetText(list->GetCurSel()));
  }
}

void RZSaveAsDlg::OnOK() {
  // Blanks are trimmed before the test, so " Tarte " is kept as "Tarte" and a name made only of
  // blanks counts as empty.
  const std::string name = RZTrim(GetDlgItemText(kNameField));
  if (name.empty()) {
    AfxMessageBox(kStrNameRequired, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(kNameField));
    // Leaving without EndDialog keeps the dialog open and its members as they were.
    return;
  }
  name_ = name;
  // Unlike the name, an empty file is accepted.
  file_ = RZTrim(GetDlgItemText(kFileField));
  collection_ = RZWorldMap::Instance().GetFileDefaultCollectionId(kind_);
  EndDialog(IDOK);
}

const AFXCommandMap* RZSaveAsDlg::GetCommandMap() const {
  // Built once, on the first call, on top of CDialog's own table so that the base commands keep
  // working. A double click runs OnOK, which reads the name field and not the list; it counts on
  // LBN_SELCHANGE having filled the field.
  static const AFXCommandTable<RZSaveAsDlg> table =
      AFXCommandTable<RZSaveAsDlg>(CDialog::GetCommandMap())
          .OnNotify(kExistingList, LBN_SELCHANGE, &RZSaveAsDlg::OnExistingChosen)
          .OnNotify(kExistingList, LBN_DBLCLK, &RZSaveAsDlg::OnOK);
  return &table;
}
