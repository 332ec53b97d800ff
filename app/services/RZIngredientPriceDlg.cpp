/*
 * Shows a list of offered ingredients above fields for a name, a price and a quantity. Opening the
 * dialog or picking a line fills the fields from the ingredient list through ShowIngredient. OK
 * reads the fields back, lets RZIngredientPrice check and store them, and closes the dialog only
 * when that worked. The template is registered during static initialisation, ahead of the dialogs
 * that name it by IDD.
 */
#include "app/services/RZIngredientPriceDlg.h"

#include "app/services/RZIngredientPrice.h"
#include "app/services/RZShoppingList.h"
#include "host/model/RZIngredientResolver.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

AFXDialogTemplate IngredientPriceTemplate() {
  AFXDialogTemplate t;
  t.id = RZIngredientPriceDlg::IDD;
  t.caption = "Prix d'un ingrédient";
  t.rect = CRect(0, 0, 230, 170);
  // The labels share the id 0xFFFF because no code looks them up. LBS_NOTIFY makes the list report
  // a change of selection, without which OnPicked would not run.
  t.items = {
      {RZIngredientPriceDlg::kOffered, "ListBox", "", CRect(7, 7, 223, 77), WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY},
      {0xFFFF, "Static", "Ingrédient :", CRect(7, 87, 62, 95), WS_VISIBLE | SS_LEFT},
      {RZIngredientPriceDlg::kName, "RichEdit", "", CRect(66, 85, 223, 97), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
      {0xFFFF, "Static", "Prix (\xE2\x82\xAC) :", CRect(7, 105, 62, 113), WS_VISIBLE | SS_LEFT},
      {RZIngredientPriceDlg::kPrice, "RichEdit", "", CRect(66, 103, 223, 115), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
      {0xFFFF, "Static", "Pour :", CRect(7, 123, 62, 131), WS_VISIBLE | SS_LEFT},
      {RZIngredientPriceDlg::kQuantity, "RichEdit", "", CRect(66, 121, 223, 133), WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL},
      {IDOK, "Button", "OK", CRect(117, 149, 167, 163), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {IDCANCEL, "Button", "Annuler", CRect(173, 149, 223, 163), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
  };
  return t;
}

// The variable exists only so that its initialiser runs and registers the template.
[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(IngredientPriceTemplate());
  return true;
}();

}  // namespace

RZIngredientPriceDlg::RZIngredientPriceDlg(std::vector<std::string> offered, CWnd* parent)
    : CDialog(IDD, parent), offered_(std::move(offered)) {}

bool RZIngredientPriceDlg::OnInitDialog() {
  if (auto* name = dynamic_cast<RZRichEdit*>(GetDlgItem(kName))) {
    // The same limit as in CheckName, so the field and the check on OK follow one constant.
    name->LimitText(static_cast<int>(RZIngredientPrice::kMaxNameChars));
  }
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kOffered))) {
    for (const std::string& name : offered_) list->AddString(name);
    if (list->GetCount() > 0) list->SetCurSel(0);
  }
  // The fields are filled for the first name offered, the one just selected; with nothing offered,
  // the empty name goes through the same path.
  ShowIngredient(offered_.empty() ? std::string() : offered_.front());
  return true;
}

void RZIngredientPriceDlg::OnPicked() {
  const auto* list = dynamic_cast<const CListBox*>(GetDlgItem(kOffered));
  // A missing list is treated like no selection: -1 leaves the fields alone.
  const int picked = list != nullptr ? list->GetCurSel() : -1;
  if (picked >= 0) ShowIngredient(list->GetText(picked));
}

void RZIngredientPriceDlg::ShowIngredient(const std::string& name) {
  SetDlgItemText(kName, name);
  AFXPtrLock<RZIngredientItem> ingredient;
  RZIngredientPrice price;
  // GetPrice is called only once the name has been resolved, so ingredient is not used before it
  // is set.
  const bool priced = RZIngredientResolver::ResolveToRealIngredient(name, 0, ingredient) &&
                      ingredient->GetPrice(price.euros, price.amount, price.unit);
  // An ingredient without a price empties both fields. Otherwise the figures of the one picked
  // before would stay and could be saved under the new name.
  SetDlgItemText(kPrice, priced ? RZFormatAmount(price.euros) : std::string());
  SetDlgItemText(kQuantity, priced ? RZFormatAmount(price.amount) + (price.unit.empty() ? "" : " " + price.unit)
                                   : std::string());
}

// Each step runs only if the one before succeeded, so the message gives the first reason found,
// and the ingredient list is not touched until name, price and quantity have all been accepted.
void RZIngredientPriceDlg::OnOK() {
  const std::string name = GetDlgItemText(kName);
  RZIngredientPrice price;
  RTCStatus status = RZIngredientPrice::CheckName(name);
  if (status.ok()) status = RZIngredientPrice::Read(GetDlgItemText(kPrice), GetDlgItemText(kQuantity), price);
  if (status.ok()) status = price.Store(name);
  if (!status.ok()) {
    AfxMessageBox("Le prix n'a pas été enregistré : " + status.message() + ".", MB_OK | MB_ICONSTOP);
    return;
  }
  EndDialog(IDOK);
}

const AFXCommandMap* RZIngredientPriceDlg::GetCommandMap() const {
  // Built at the first call and shared by all instances, which works because it holds member
  // function pointers and no object. It starts from the map of CDialog.
  static const AFXCommandTable<RZIngredientPriceDlg> table =
      AFXCommandTable<RZIngredientPriceDlg>(CDialog::GetCommandMap())
          .OnNotify(kOffered, LBN_SELCHANGE, &RZIngredientPriceDlg::OnPicked);
  return &table;
}
