/*
 * Lets the person pick a recipe by name and say whether it gets a row of its own. OnInitDialog
 * fills the list from the world map and sets the check box from canReplace_; OnOK, also run by a
 * double click, writes recipe_ and insertNewRow_ and closes with IDOK. With no row selected it
 * ends as a cancel and leaves both untouched.
 */
#include "host/ui/dialogs/RZEmbedRecipeDlg.h"

#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

AFXDialogTemplate EmbedRecipeTemplate() {
  AFXDialogTemplate t;
  t.id = RZEmbedRecipeDlg::IDD;
  t.caption = "Imbriquer une recette";
  t.rect = CRect(0, 0, 220, 170);
  t.items = {
      {0xFFFF, "Static", "Ligne :", CRect(7, 9, 40, 17), WS_VISIBLE | SS_LEFT},
      {RZEmbedRecipeDlg::kRowTypeText, "Static", "", CRect(44, 9, 213, 17), WS_VISIBLE | SS_LEFT},
      {0xFFFF, "Static", "Recettes :", CRect(7, 25, 213, 33), WS_VISIBLE | SS_LEFT},
      {RZEmbedRecipeDlg::kRecipeList, "ListBox", "", CRect(7, 35, 213, 125), WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY},
      {RZEmbedRecipeDlg::kInsertNewRow, "Button", "Insérer comme nouvelle ligne", CRect(7, 131, 213, 141),
       WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
      {IDOK, "Button", "OK", CRect(107, 149, 157, 163), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {IDCANCEL, "Button", "Annuler", CRect(163, 149, 213, 163), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
  };
  return t;
}

// The template joins the host's resources when the library loads.
[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(EmbedRecipeTemplate());
  return true;
}();

}  // namespace

RZEmbedRecipeDlg::RZEmbedRecipeDlg(CWnd* parent) : CDialog(IDD, parent) {}

bool RZEmbedRecipeDlg::OnInitDialog() {
  SetDlgItemText(kRowTypeText, rowType_);
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kRecipeList))) {
    // The tag has to match the one in OnOK, where the chosen row's text becomes the name in the
    // reference.
    for (const std::string& name : RZWorldMap::Instance().GetDocNames(kRecipe)) {
      list->AddString(name);
    }
  }
  if (auto* option = dynamic_cast<CButton*>(GetDlgItem(kInsertNewRow))) {
    // When replacing is ruled out, a new row is the sole possibility, so the box is checked and
    // locked. Otherwise it starts unchecked and the person decides.
    option->SetCheck(canReplace_ ? 0 : 1);
    option->EnableWindow(canReplace_);
  }
  return true;
}

void RZEmbedRecipeDlg::OnOK() {
  const auto* list = dynamic_cast<CListBox*>(GetDlgItem(kRecipeList));
  const int chosen = list != nullptr ? list->GetCurSel() : -1;
  if (chosen < 0) {
    // Nothing chosen: nothing is embedded.
    EndDialog(IDCANCEL);
    return;
  }
  recipe_ = RZPersistentReference(kRecipe, list->GetText(chosen));
  const auto* option = dynamic_cast<const CButton*>(GetDlgItem(kInsertNewRow));
  // With canReplace_ false the result is true whatever the box says; with it true, only a checked
  // box gives a new row, and a missing one counts as unchecked.
  insertNewRow_ = !canReplace_ || (option != nullptr && option->GetCheck() == 1);
  EndDialog(IDOK);
}

const AFXCommandMap* RZEmbedRecipeDlg::GetCommandMap() const {
  static const AFXCommandTable<RZEmbedRecipeDlg> table =
      AFXCommandTable<RZEmbedRecipeDlg>(CDialog::GetCommandMap())
          .OnNotify(kRecipeList, LBN_DBLCLK, &RZEmbedRecipeDlg::OnOK);
  return &table;
}
