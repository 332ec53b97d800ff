/*
 * Walks the collected meals and feeds their ingredients into a shopping list. A recipe line leads
 * to its recipe, whose ingredient lines go through AddIngredientLine with a factor each, while a
 * meal's own ingredient line goes there directly with factor 1. Recipes collected without a meal
 * take the same path at their own number of servings.
 */
#include "app/services/RZShoppingListBuilder.h"

#include "app/services/RZIngredientLine.h"
#include "host/model/RZObjectScalingFactorCalculator.h"

void RZShoppingListBuilder::AddMeals(RZMealCollection& meals, RZShoppingList& list) {
  for (const RZCollectedMeal& meal : meals.GetMeals()) {
    const double servings = meal.menu->GetServings();
    for (const AFXPtrLock<RZMenuItem>& line : meal.lines) {
      switch (line->GetType()) {
        case kRecipeLine:
          // A line whose recipe is not found adds nothing to the list.
          if (RZRecipe* recipe = meals.FindRecipe(*line)) {
            AddRecipe(list, *recipe, servings, line.Get());
          }
          break;
        case kIngredientLine:
          AddIngredientLine(list, *line, 1.0);
          break;
        default:
          break;
      }
    }
  }
  for (const AFXPtrLock<RZRecipe>& recipe : meals.GetRecipes()) {
    AddRecipe(list, *recipe, recipe->GetServings(), nullptr);
  }
}

void RZShoppingListBuilder::AddRecipe(RZShoppingList& list, RZRecipe& recipe, double servings,
                                      const RZMenuItem* recipeLine) {
  const int count = recipe.GetIngredientLineCount();
  for (int i = 0; i < count; ++i) {
    AFXPtrLock<RZMenuItem> ingredient = recipe.GetIngredientLine(i);
    const double factor =
        RZObjectScalingFactorCalculator::Calculate(servings, recipeLine, &recipe, ingredient.Get()).GetTotalFactor();
    AddIngredientLine(list, *ingredient, factor);
  }
}

void RZShoppingListBuilder::AddIngredientLine(RZShoppingList& list, const RZMenuItem& line, double factor) {
  const std::string text = line.GetText();
  const double amount = line.GetAmount();
  // With a stored amount the text is taken whole as the name; otherwise the quantity is read out
  // of the text.
  if (amount > 0) {
    list.Add(text, amount * factor, line.GetUnit());
    return;
  }
  const RZIngredientLine written = RZIngredientLine::Parse(text);
  // A missing amount becomes 0, which Add takes as an ingredient named without one.
  list.Add(written.name, written.amount.value_or(0) * factor, written.unit);
}
