/*
 * Runs a small dialog whose two members start from their defaults and pass to the controls and
 * back through DoDataExchange, with the number field selected and focused on opening.
 */
#include "servings/SetServings.h"

#include "dialogs/RZDialogFonts.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/controls/RZRichEdit.h"
#include "resources/ServingsDialogIds.h"
#include "servings/RZDialogExchange.h"

namespace {
// Four characters let 9999 be the largest number typed.
constexpr int kServingsChars = 4;
}  // namespace

SetServings::SetServings(CWnd* parent) : CDialog(kSetServingsDialog, parent) {}

bool SetServings::OnInitDialog() {
  CDialog::OnInitDialog();
  RZSetControlFonts(*this, {kSetServingsLabel, kSetServingsField, kSetServingsReplace}, kPrefDisplayFont);
  RZSetControlFonts(*this, {IDOK, IDCANCEL}, kPrefDialogFont);
  auto* field = dynamic_cast<RZRichEdit*>(GetDlgItem(kSetServingsField));
  // Without the field, true leaves the choice of the focus to the framework.
  if (field == nullptr) {
    return true;
  }
  field->LimitText(kServingsChars);
  field->SetSel(0, -1);
  GotoDlgCtrl(field);
  return false;
}

void SetServings::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kSetServingsField, servings);
  DDX_Check(dx, kSetServingsReplace, replaceRecipeServings);
}
