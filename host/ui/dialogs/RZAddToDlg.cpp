/*
 * Registers the add-to dialog's template at load, then carries the caller's record into the
 * controls and back. OnInitDialog shows the object's name, the choice, the new-list mark and the
 * list name; OnOK reads the controls into the same public fields before it closes with IDOK. The
 * optional parameters limit the choices on the way in and receive the result on the way out.
 */
#include "host/ui/dialogs/RZAddToDlg.h"

#include <iterator>

#include "host/model/RZObject.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CButton.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

// The index is the choice: entry c is the button for RZAddToChoice value c and for mask bit 1 <<
// c, so the order has to follow that enum.
constexpr unsigned kChoiceButtons[] = {RZAddToDlg::kShoppingListButton, RZAddToDlg::kFavouritesButton,
                                       RZAddToDlg::kMenuButton};

AFXDialogTemplate AddToTemplate() {
  constexpr unsigned kRadio = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
  AFXDialogTemplate t;
  t.id = RZAddToDlg::IDD;
  t.caption = "Ajouter à";
  t.rect = CRect(0, 0, 200, 130);
  t.items = {
      {RZAddToDlg::kObjectLabel, "Static", "", CRect(7, 7, 193, 15), WS_VISIBLE | SS_LEFT | SS_NOPREFIX},
      {RZAddToDlg::kShoppingListButton, "Button", "Liste de courses", CRect(7, 22, 193, 32), kRadio},
      {RZAddToDlg::kNewListCheck, "Button", "Nouvelle liste", CRect(19, 35, 100, 45),
       WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
      {RZAddToDlg::kListNameField, "RichEdit", "", CRect(100, 34, 193, 46), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
      {RZAddToDlg::kFavouritesButton, "Button", "Favoris", CRect(7, 52, 193, 62), kRadio},
      {RZAddToDlg::kMenuButton, "Button", "Menu", CRect(7, 67, 193, 77), kRadio},
      {IDOK, "Button", "OK", CRect(87, 108, 137, 122), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {IDCANCEL, "Button", "Annuler", CRect(143, 108, 193, 122), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
  };
  return t;
}

[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(AddToTemplate());
  return true;
}();

CButton* ButtonOf(const CDialog& dialog, unsigned id) { return dynamic_cast<CButton*>(dialog.GetDlgItem(id)); }

}  // namespace

RZAddToDlg::RZAddToDlg(RZObject* object, RZAddToParameters* params, CWnd* parent)
    : CDialog(IDD, parent), object_(object), params_(params) {}

bool RZAddToDlg::OnInitDialog() {
  const std::string name = object_ ? object_->GetPersistentReference().GetName() : std::string();
  SetDlgItemText(kObjectLabel, name.empty() ? std::string() : "« " + name + " »");
  const int disabled = params_ ? params_->disabledChoices : 0;
  for (int c = 0; c < static_cast<int>(std::size(kChoiceButtons)); ++c) {
    if (CButton* button = ButtonOf(*this, kChoiceButtons[c])) {
      button->SetCheck(c == choice ? 1 : 0);
      // With a mask of 4 only c = 2 gives a non-zero result, so the menu button alone is disabled.
      button->EnableWindow((disabled & (1 << c)) == 0);
    }
  }
  if (CButton* check = ButtonOf(*this, kNewListCheck)) {
    check->SetCheck(newList != 0 ? 1 : 0);
  }
  SetDlgItemText(kListNameField, target.GetName());
  return true;
}

void RZAddToDlg::OnOK() {
  for (int c = 0; c < static_cast<int>(std::size(kChoiceButtons)); ++c) {
    const CButton* button = ButtonOf(*this, kChoiceButtons[c]);
    // A disabled button does not count even when checked; if none counts, choice keeps its value.
    if (button && button->GetCheck() && button->IsWindowEnabled()) {
      choice = c;
    }
  }
  const CButton* check = ButtonOf(*this, kNewListCheck);
  newList = check && check->GetCheck() ? 1 : 0;
  // Only the name comes from the dialog; the kind is the caller's and passes through unchanged.
  target = RZPersistentReference(target.GetRZObjectType(), GetDlgItemText(kListNameField));
  if (params_) {
    params_->lastChoice = choice;
    params_->lastNewList = newList;
    params_->lastKind = target.GetRZObjectType();
  }
  EndDialog(IDOK);
}
