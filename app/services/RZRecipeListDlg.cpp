#include "app/services/RZRecipeListDlg.h"

#include <memory>

#include "app/services/RZRecipeText.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/controls/CListBox.h"
#include "host/ui/resources/RZHostResources.h"

namespace {

AFXDialogTemplate RecipeListTemplate() {
  AFXDialogTemplate t;
  t.id = RZRecipeListDlg::IDD;
  t.caption = "Recettes";
  t.rect = CRect(0, 0, 320, 220);
  t.items = {
      {RZRecipeListDlg::kRecipeList, "ListBox", "", CRect(7, 7, 140, 190), WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY},
      {RZRecipeListDlg::kDetails, "Static", "", CRect(147, 7, 313, 190), WS_VISIBLE | SS_LEFT | SS_NOPREFIX},
      {RZRecipeListDlg::kCopy, "Button", "Copier", CRect(7, 198, 57, 212), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {IDOK, "Button", "Fermer", CRect(263, 198, 313, 212), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  return t;
}

[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(RecipeListTemplate());
  return true;
}();

}  // namespace

RZRecipeListDlg::RZRecipeListDlg(CWnd* parent) : CDialog(IDD, parent) {}

std::string RZRecipeListDlg::Describe(const std::string& name) {
  AFXPtrLock<RZObject> found = RZPersistentReference(kRecipe, name).Dereference();
  auto* recipe = dynamic_cast<RZRecipe*>(found.Get());
  if (recipe == nullptr) {
    return std::string();
  }
  std::string text;
  for (const std::string& line : RZRecipeText::Lines(*recipe, false)) {
    text += (text.empty() ? "" : "\n") + line;
  }
  return text;
}

bool RZRecipeListDlg::OnInitDialog() {
  if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kRecipeList))) {
    for (const std::string& name : RZWorldMap::Instance().GetDocNames(kRecipe)) {
      list->AddString(name);
    }
    if (list->GetCount() > 0) list->SetCurSel(0);
  }
  OnSelectionChange();
  return CDialog::OnInitDialog();
}

std::string RZRecipeListDlg::SelectedName() const {
  const auto* list = dynamic_cast<const CListBox*>(GetDlgItem(kRecipeList));
  const int chosen = list != nullptr ? list->GetCurSel() : -1;
  return chosen >= 0 ? list->GetText(chosen) : std::string();
}

void RZRecipeListDlg::OnSelectionChange() {
  const std::string name = SelectedName();
  SetDlgItemText(kDetails, name.empty() ? std::string("Aucune recette : importez-en avec « meals import ».")
                                        : Describe(name));
  if (CWnd* copy = GetDlgItem(kCopy)) copy->EnableWindow(!name.empty());
}

void RZRecipeListDlg::OnCopy() {
  const std::string name = SelectedName();
  if (name.empty()) {
    return;
  }
  RZClipboardRefList recipes{std::string(kRecipeFormatName)};
  recipes.AddItem(RZPersistentReference(kRecipe, name));
  auto source = std::make_unique<AFXDataSource>();
  if (recipes.SetToDataSource(source.get()) != 0) {
    AFXDataSource::SetClipboard(std::move(source));
  }
}

const AFXCommandMap* RZRecipeListDlg::GetCommandMap() const {
  static const AFXCommandTable<RZRecipeListDlg> table = AFXCommandTable<RZRecipeListDlg>(CDialog::GetCommandMap())
                                                            .OnNotify(kRecipeList, LBN_SELCHANGE, &RZRecipeListDlg::OnSelectionChange)
                                                            .On(kCopy, &RZRecipeListDlg::OnCopy);
  return &table;
}
