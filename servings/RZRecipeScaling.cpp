/*
 * Walks the menu once and turns each reachable recipe line into a reference that carries the
 * calculator's two factors. Other lines, and references that do not lead to a recipe, are passed
 * over silently. The list can therefore gain fewer entries than the menu has items.
 */
#include "servings/RZRecipeScaling.h"

#include "host/model/RZMenu.h"
#include "host/model/RZObjectScalingFactorCalculator.h"
#include "host/model/RZRecipe.h"
#include "selection/RZPersistentReferenceSectionList.h"

void RZAddScaledRecipes(RZMenu& menu, RZPersistentReferenceSectionList& recipes) {
  const double servings = menu.GetServings();
  const int count = menu.GetItemCount();
  for (int i = 0; i < count; ++i) {
    AFXPtrLock<RZMenuItem> item = menu.GetItem(i);
    if (item->GetType() != kRecipeLine) {
      continue;
    }
    AFXPtrLock<RZObject> found = item->GetEmbeddedRecipe().Dereference();
    // found keeps the object alive while the plain pointer recipe is in use below.
    auto* recipe = dynamic_cast<RZRecipe*>(found.Get());
    if (recipe == nullptr) {
      continue;
    }
    const RZCalcScalingFactors factors =
        RZObjectScalingFactorCalculator::Calculate(servings, item.Get(), recipe, nullptr);
    RZPersistentReference reference = recipe->GetPersistentReference();
    RTCPropertyData total;
    total.SetReal(factors.GetTotalFactor());
    RTCPropertyData perServing;
    perServing.SetReal(factors.GetPerServingFactor());
    reference.SetAuxProperty(kRatioYield, std::move(total));
    reference.SetAuxProperty(kRatioServings, std::move(perServing));
    recipes.Add(std::move(reference), 0);
  }
}
