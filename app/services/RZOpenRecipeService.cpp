/*
 * Shows the subject in a modal window of text lines when it is a recipe, and returns 0 for any
 * other.
 */
#include "app/services/RZOpenRecipeService.h"

#include "app/services/RZLinesDlg.h"
#include "app/services/RZRecipeText.h"
#include "host/model/RZRecipe.h"

int RZOpenRecipeService::Perform(int /*b*/) {
  auto* recipe = dynamic_cast<RZRecipe*>(GetSubject());
  if (recipe == nullptr) {
    return 0;
  }
  RZLinesDlg window(recipe->GetTitle(), RZRecipeText::Lines(*recipe, true), window_);
  window.DoModal();
  return 1;
}
