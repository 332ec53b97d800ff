#pragma once
// Resolves an ingredient line to an ingredient of the host's ingredient list, for the
// nutrition analysis. A line's link is the ingredient's position in that list plus one;
// 0 means "not linked" (the name decides) and kNutritionRemoved "never analysed".
#include <string>

#include "host/model/RZIngredientItem.h"
#include "host/model/RZIngredientList.h"

class RZIngredientResolver {
 public:
  // The name of the host's ingredient list document.
  static constexpr const char* kIngredientListName = "Ingrédients";

  // The host's ingredient list; null when the store has none.
  static AFXPtrLock<RZIngredientList> GetIngredientList();

  // The ingredient a line of that text and link stands for: the linked one, else the one
  // of the same name; none for a line whose link was removed. True when one was found.
  static bool ResolveToRealIngredient(const std::string& text, int link, AFXPtrLock<RZIngredientItem>& ingredient);

  // The link that designates the ingredient at `position` of the list.
  static int LinkOf(int position) { return position + 1; }
};
