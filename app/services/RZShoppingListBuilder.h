#pragma once
// The shopping list of collected meals: each recipe line's recipe, its ingredient lines
// scaled by the factors the scaling calculator gives for the meal's servings, and each
// ingredient line of a meal as it is written (a line typed with its quantity in the text,
// "2 oignons", is read as amount, unit and name). Recipes handed over alone count once, as
// written.
#include "app/services/RZMealCollection.h"
#include "app/services/RZShoppingList.h"

class RZShoppingListBuilder {
 public:
  // Adds what the meals need to `list`.
  static void AddMeals(RZMealCollection& meals, RZShoppingList& list);

 private:
  static void AddRecipe(RZShoppingList& list, RZRecipe& recipe, double servings, const RZMenuItem* recipeLine);
  static void AddIngredientLine(RZShoppingList& list, const RZMenuItem& line, double factor);
};
