/*
 * Copies an item's amount, unit and basis into a dialog on the stack, runs it modally and writes
 * the three back only on OK, so a cancel leaves the item as it was. DoDataExchange carries the
 * same members to the controls and back. The basis is held as two button checks, which SetBasis
 * sets as opposites and GetBasis reads through perServing_ alone.
 */
#include "servings/IngrQuantity.h"

#include "dialogs/RZDialogFonts.h"
#include "host/model/RZMenuItem.h"
#include "host/ui/CDataExchange.h"
#include "host/ui/controls/RZRichEdit.h"
#include "resources/ServingsDialogIds.h"
#include "servings/RZDialogExchange.h"

IngrQuantity::IngrQuantity(CWnd* parent) : CDialog(kIngrQuantityDialog, parent) {}

int IngrQuantity::Edit(CWnd* parent, RZMenuItem& item, const std::string& text) {
  IngrQuantity dialog(parent);
  dialog.ingredientText = text;
  dialog.amount = item.GetAmount();
  dialog.unit = item.GetUnit();
  dialog.SetBasis(item.GetBasis());
  if (dialog.DoModal() != IDOK) {
    return 0;
  }
  item.SetAmount(dialog.amount);
  item.SetUnit(dialog.unit);
  item.SetBasis(dialog.GetBasis());
  return 1;
}

void IngrQuantity::SetBasis(int basis) {
  perMenu_ = basis == 1 ? 1 : 0;
  perServing_ = 1 - perMenu_;
}

int IngrQuantity::GetBasis() const { return perServing_ != 0 ? 0 : 1; }

bool IngrQuantity::OnInitDialog() {
  CDialog::OnInitDialog();
  RZSetControlFonts(*this, {kIngrText}, kPrefHeadingFont);
  RZSetControlFonts(*this, {IDOK, IDCANCEL}, kPrefDialogFont);
  auto* field = dynamic_cast<RZRichEdit*>(GetDlgItem(kIngrAmount));
  if (field == nullptr) {
    return true;
  }
  // The base call has filled the field by now, so the selection covers the amount and typing
  // replaces it.
  field->SetSel(0, -1);
  GotoDlgCtrl(field);
  return false;
}

void IngrQuantity::DoDataExchange(CDataExchange* dx) {
  DDX_Text(dx, kIngrText, ingredientText);
  DDX_Check(dx, kIngrPerServing, perServing_);
  DDX_Check(dx, kIngrPerMenu, perMenu_);
  DDX_RZFloat(dx, kIngrAmount, amount);
  DDX_Text(dx, kIngrUnit, unit);
}
