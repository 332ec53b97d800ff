/*
 * Turns the answer of the SetServings dialog into a value that can be applied to one menu or, menu
 * by menu, to a whole day; a cancelled dialog gives no value.
 */
#include "servings/RZServingsChoice.h"

#include "host/model/RZDay.h"
#include "host/model/RZMenu.h"
#include "servings/SetServings.h"

std::optional<RZServingsChoice> RZServingsChoice::Ask(CWnd* parent) {
  SetServings dialog(parent);
  if (dialog.DoModal() != IDOK) {
    return std::nullopt;
  }
  return RZServingsChoice(dialog.servings, dialog.replaceRecipeServings != 0);
}

void RZServingsChoice::ApplyTo(RZMenu& menu) const {
  menu.SetServings(servings_);
  // Without the reset the items keep their own scaling, and just the menu's number changes.
  if (!resetRecipeScaling_) {
    return;
  }
  const int count = menu.GetItemCount();
  for (int i = 0; i < count; ++i) {
    AFXPtrLock<RZMenuItem> item = menu.GetItem(i);
    item->ClearScaleToServe();
    item->ClearPortionDivisor();
  }
}

void RZServingsChoice::ApplyTo(RZDay& day) const {
  const int count = day.GetMenuCount();
  for (int i = 0; i < count; ++i) {
    ApplyTo(*day.GetMenu(i));
  }
}
