/*
 * Shows the stored recipes in a list box and acts on the selected one. Everything starts from
 * SelectedName: the details, the clipboard copy, the drag, the price dialog and the shopping list
 * each look the recipe up again by that name, and no recipe is held between two actions. An empty
 * name stands for "none chosen" throughout. OnSelectionChange is the centre: it refreshes the
 * details, enables the buttons and may start a drag. Copying and dragging share ChosenSource, so
 * both offer the same data.
 */
#include "app/services/RZRecipeListDlg.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/services/RZIngredientPriceDlg.h"
#include "app/services/RZMealCollection.h"
#include "app/services/RZRecipeText.h"
#include "app/services/RZShoppingListBuilder.h"
#include "app/services/RZShoppingListDlg.h"
#include "app/services/RZShoppingLists.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeyState.h"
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
      {RZRecipeListDlg::kPrices, "Button", "Prix\xE2\x80\xA6", CRect(63, 198, 113, 212), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {RZRecipeListDlg::kShopping, "Button", "Aux courses", CRect(119, 198, 179, 212),
       WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON},
      {IDOK, "Button", "Fermer", CRect(263, 198, 313, 212), WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  return t;
}

// The lambda runs while static objects are initialised, which registers the template without a
// call from elsewhere. The constant only gives the lambda a place to run; its value is not read.
[[maybe_unused]] const bool registered = [] {
  RZHostResources::GetModule().AddDialog(RecipeListTemplate());
  return true;
}();

}  // namespace

RZRecipeListDlg::RZRecipeListDlg(CWnd* parent) : CDialog(IDD, parent) {}

std::string RZRecipeListDlg::Describe(const std::string& name) {
  AFXPtrLock<RZObject> found = RZPersistentReference(kRecipe, name).Dereference();
  auto* recipe = dynamic_cast<RZRecipe*>(found.Get());
  // Null both when no such document was found and when the object found is not a recipe.
  if (recipe == nullptr) {
    return std::string();
  }
  std::string text;
  for (const std::string& line : RZRecipeText::Lines(*recipe, false)) {
    // The newline goes in front of a line, and only once there is text, so the result has none at
    // its end.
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
  // Called directly so that the details and buttons are right from the start, including with an
  // empty list, where nothing gets selected and the hint on importing is shown.
  OnSelectionChange();
  return CDialog::OnInitDialog();
}

std::string RZRecipeListDlg::SelectedName() const {
  const auto* list = dynamic_cast<const CListBox*>(GetDlgItem(kRecipeList));
  // A missing list control and a list without selection both give -1, and so the empty name.
  const int chosen = list != nullptr ? list->GetCurSel() : -1;
  return chosen >= 0 ? list->GetText(chosen) : std::string();
}

void RZRecipeListDlg::OnSelectionChange() {
  const std::string name = SelectedName();
  SetDlgItemText(kDetails, name.empty() ? std::string("Aucune recette : importez-en avec « meals import ».")
                                        : Describe(name));
  // The three buttons need a recipe, so they are disabled while none is chosen.
  for (unsigned button : {kCopy, kPrices, kShopping}) {
    if (CWnd* control = GetDlgItem(button)) control->EnableWindow(!name.empty());
  }
  // A press on a row chooses it and, the button held, may drag it: the list notifies the
  // press even on the row already chosen.
  if (GetKeyState(VK_LBUTTON) < 0) DragChosen();
}

std::unique_ptr<AFXDataSource> RZRecipeListDlg::ChosenSource() const {
  const std::string name = SelectedName();
  if (name.empty()) {
    return nullptr;
  }
  // The list carries a reference, the recipe's type and name, and not its text or ingredients.
  RZClipboardRefList recipes{std::string(kRecipeFormatName)};
  recipes.AddItem(RZPersistentReference(kRecipe, name));
  auto source = std::make_unique<AFXDataSource>();
  source->SetDragLabel(name);
  // A source that could not be filled is dropped and null returned, so callers have a single test
  // for "nothing to offer".
  return recipes.SetToDataSource(source.get()) != 0 ? std::move(source) : nullptr;
}

void RZRecipeListDlg::OnCopy() {
  if (std::unique_ptr<AFXDataSource> source = ChosenSource()) {
    // Ownership goes to the clipboard here, whereas DragChosen keeps its source and frees it on
    // return.
    AFXDataSource::SetClipboard(std::move(source));
  }
}

void RZRecipeListDlg::OnPrices() {
  AFXPtrLock<RZObject> found = RZPersistentReference(kRecipe, SelectedName()).Dereference();
  auto* recipe = dynamic_cast<RZRecipe*>(found.Get());
  std::vector<std::string> names;
  // The null test sits in the loop condition: without a recipe the loop does not run and the
  // dialog opens with no names.
  for (int i = 0; recipe != nullptr && i < recipe->GetIngredientLineCount(); ++i) {
    const std::string name = recipe->GetIngredientLine(i)->GetText();
    // Each ingredient is priced once, in order of first appearance: lines "sel", "farine", "sel"
    // give "sel", "farine". Lines without text are skipped.
    if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  RZIngredientPriceDlg prices(std::move(names), this);
  prices.DoModal();
}

void RZRecipeListDlg::OnShopping() {
  // This lock has to outlive AddMeals, since the recipe pointer below is taken from it.
  AFXPtrLock<RZObject> found = RZPersistentReference(kRecipe, SelectedName()).Dereference();
  auto* recipe = dynamic_cast<RZRecipe*>(found.Get());
  if (recipe == nullptr) {
    return;
  }
  RZMealCollection meals;
  meals.AddObject(recipe);
  // The lines go into the list kept under the default name, and the dialog is then opened by that
  // same name, so it shows what was just added.
  RZShoppingListBuilder::AddMeals(meals, RZShoppingLists::Instance().Get(RZShoppingLists::kDefaultName));
  RZShoppingListDlg list(RZShoppingLists::kDefaultName, this);
  list.DoModal();
}

void RZRecipeListDlg::DragChosen() {
  const std::unique_ptr<AFXDataSource> source = ChosenSource();
  if (source == nullptr) {
    return;
  }
  // The drag begins once the mouse leaves a few pixels around the press: a click stays a click.
  const CPoint press = AFXEventQueue::Instance().GetCursorPos();
  // Five pixels to each side: a press at (100, 80) gives the rectangle 95, 75, 105, 85.
  const CRect start(press.x - 5, press.y - 5, press.x + 5, press.y + 5);
  // A copy only: the recipe stays in the store whatever the drop does.
  source->DoDragDrop(DROPEFFECT_COPY, &start);
}

const AFXCommandMap* RZRecipeListDlg::GetCommandMap() const {
  // Built once, on the first call, and chained to the base dialog's map so that commands not named
  // here still reach CDialog. The returned pointer stays valid because the table is static.
  static const AFXCommandTable<RZRecipeListDlg> table = AFXCommandTable<RZRecipeListDlg>(CDialog::GetCommandMap())
                                                            .OnNotify(kRecipeList, LBN_SELCHANGE, &RZRecipeListDlg::OnSelectionChange)
                                                            .On(kCopy, &RZRecipeListDlg::OnCopy)
                                                            .On(kPrices, &RZRecipeListDlg::OnPrices)
                                                            .On(kShopping, &RZRecipeListDlg::OnShopping);
  return &table;
}
