/*
 * Builds a recipe's readable text as a list of lines, leaving it to the caller to join them. The
 * title always comes first; the other parts appear only when the recipe has them, with an empty
 * line as separator before the ingredients, the steps and the source.
 */
#include "app/services/RZRecipeText.h"

#include "app/services/RZShoppingList.h"
#include "host/model/RZRecipe.h"

namespace {

// Rounds up to whole minutes, so a short time does not become 0: 30 s gives 1 min, 3600 s gives
// 60, 3601 s gives 61.
std::string Minutes(long seconds) { return std::to_string((seconds + 59) / 60) + " min"; }

}  // namespace

std::vector<std::string> RZRecipeText::Lines(RZRecipe& recipe, bool withSteps) {
  std::vector<std::string> lines{recipe.GetTitle()};
  if (recipe.GetServings() > 0) {
    lines.push_back("Pour " + std::to_string(recipe.GetServings()) + " personnes" +
                    (recipe.GetYieldText().empty() ? "" : " (" + recipe.GetYieldText() + ")"));
  }
  // Negative means no time was given; a time of 0 is shown as "0 min".
  if (recipe.GetPrepTime() >= 0) lines.push_back("Préparation : " + Minutes(recipe.GetPrepTime()));
  if (recipe.GetCookTime() >= 0) lines.push_back("Cuisson : " + Minutes(recipe.GetCookTime()));
  const int count = recipe.GetIngredientLineCount();
  if (count > 0) lines.emplace_back();
  for (int i = 0; i < count; ++i) {
    AFXPtrLock<RZMenuItem> line = recipe.GetIngredientLine(i);
    std::string text = "\xE2\x80\xA2 ";
    // Without a positive amount the unit is left out too, and only the name follows the bullet.
    // With one, an empty unit adds no second space.
    if (line->GetAmount() > 0) {
      text += RZFormatAmount(line->GetAmount()) + " " + (line->GetUnit().empty() ? "" : line->GetUnit() + " ");
    }
    lines.push_back(text + line->GetText());
  }
  if (!withSteps) {
    return lines;
  }
  const std::vector<std::string> steps = recipe.GetSteps();
  if (!steps.empty()) lines.emplace_back();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Steps are numbered from 1.
    lines.push_back(std::to_string(i + 1) + ". " + steps[i]);
  }
  if (!recipe.GetSourceLink().empty()) {
    lines.emplace_back();
    lines.push_back("Source : " + recipe.GetSourceLink());
  }
  return lines;
}
