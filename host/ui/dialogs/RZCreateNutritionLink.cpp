/*
 * Offers the host's ingredients in a list and turns the chosen row into a link. OnInitDialog fills
 * the list and selects the row that the line's text and link resolve to; OnOK, also run by a
 * double click, converts the chosen row, while OnNoLink stores the removal mark instead. Both
 * results wait in link_ behind IDOK, and the caller fetches them with GetLink.
 */
#include "host/ui/dialogs/RZCreateNutritionLink.h"

#include "host/model/RZIngredientResolver.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

AFXDialogTemplate NutritionLinkTemplate() {
  AFXDialogTemplate t;
  t.id = RZCreateNutritionLink::IDD;
  t.caption = "Lien nutritionnel";
  t.rect = CRect(0, 0, 220, 160);
  t.items = {
      {0xFFFF, "Static", "Ligne :", CRect(7, 9, 40, 17), WS_VISIBLE | SS_LEFT},
      {RZCreateNutritionLink::kItemText, "Static", "", CRect(44, 9, 213, 17), WS_VISIBLE | SS_LEFT},
      {0xFFFF, "Static", "Ingrédient pour l'analyse nutritionnelle :", CRect(7, 25, 213, 33), WS_VISIBLE | SS_LEFT},
      {RZCreateNutritionLink::kIngredientList, "ListBox", "", CRect(7, 35, 213, 130),
       WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY},
      {RZCreateNutritionLink::kNoLink, "Button", "Aucun lien", CRect(7, 139, 67, 153),
       WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {IDOK, "Button", "OK", CRect(107, 139, 157, 153), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
      {IDCANCEL, "Button", "Annuler", CRect(163, 139, 213, 153), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
  };
  return t;
}

// The template joins the host's resources when the library loads.
[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(NutritionLinkTemplate());
  return true;
}();

}  // namespace

RZCreateNutritionLink::RZCreateNutritionLink(std::string text, int link, CWnd* parent)
    : CDialog(IDD, parent), text_(std::move(text)), link_(link) {}

bool RZCreateNutritionLink::OnInitDialog() {
  SetDlgItemText(kItemText, text_);
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kIngredientList));
  AFXPtrLock<RZIngredientList> ingredients = RZIngredientResolver::GetIngredientList();
  // Without the list or the ingredients the dialog still opens; with no row to choose, OK then
  // acts as a cancel.
  if (list == nullptr || !ingredients) {
    return true;
  }
  // Rows are added in item order and the template gives the list no sorting style, so row number
  // and ingredient position are the same; SetCurSel below and LinkOf in OnOK depend on it.
  for (int i = 0; i < ingredients->GetItemCount(); ++i) {
    list->AddString(ingredients->GetItem(i)->GetDescription());
  }
  AFXPtrLock<RZIngredientItem> current;
  if (RZIngredientResolver::ResolveToRealIngredient(text_, link_, current)) {
    list->SetCurSel(current->GetPosition());
  }
  return true;
}

void RZCreateNutritionLink::OnOK() {
  auto* list = dynamic_cast<CListBox*>(GetDlgItem(kIngredientList));
  const int chosen = list != nullptr ? list->GetCurSel() : -1;
  if (chosen < 0) {
    // Nothing chosen: the line keeps what it had.
    EndDialog(IDCANCEL);
    return;
  }
  link_ = RZIngredientResolver::LinkOf(chosen);
  EndDialog(IDOK);
}

void RZCreateNutritionLink::OnNoLink() {
  // Closes with IDOK, as the removal is a result that the caller has to store.
  link_ = kNutritionRemoved;
  EndDialog(IDOK);
}

const AFXCommandMap* RZCreateNutritionLink::GetCommandMap() const {
  // Built at the first call and shared by all dialogs of this class; CDialog's own map is passed
  // in as its base.
  static const AFXCommandTable<RZCreateNutritionLink> table =
      AFXCommandTable<RZCreateNutritionLink>(CDialog::GetCommandMap())
          .On(kNoLink, &RZCreateNutritionLink::OnNoLink)
          .OnNotify(kIngredientList, LBN_DBLCLK, &RZCreateNutritionLink::OnOK);
  return &table;
}
