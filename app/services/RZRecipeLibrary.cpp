/*
 * Turns imported recipes into stored documents, all of them or none. For each recipe AddAll asks
 * FreeName for a name, has the factory create a document under it, copies the fields with Fill and
 * commits. Every created document is also kept in a list, so a failure at any point can delete
 * what came before. The caller's names change only after the last commit has succeeded.
 */
#include "app/services/RZRecipeLibrary.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"

namespace {

void Fill(RZRecipe& recipe, const RZImportedRecipe& imported) {
  recipe.SetTitle(imported.title);
  recipe.SetServings(imported.servings);
  if (!imported.yieldText.empty()) recipe.SetYieldText(imported.yieldText);
  // A line without an amount is stored with 0, which RZRecipeText then shows as the bare
  // ingredient name.
  for (const RZIngredientLine& line : imported.ingredients) {
    AFXPtrLock<RZMenuItem> item = recipe.AddIngredientLine(-1);
    item->SetType(kIngredientLine);
    item->SetText(line.name);
    item->SetAmount(static_cast<float>(line.amount.value_or(0)));
    item->SetUnit(line.unit);
  }
  if (!imported.steps.empty()) recipe.SetSteps(imported.steps);
  // A negative time means the recipe gave none, so the field is left alone; 0 is a real value and
  // is stored.
  if (imported.prepTime >= 0) recipe.SetPrepTime(imported.prepTime);
  if (imported.cookTime >= 0) recipe.SetCookTime(imported.cookTime);
  if (imported.totalTime >= 0) recipe.SetTotalTime(imported.totalTime);
  if (!imported.imageLink.empty()) recipe.SetImageLink(imported.imageLink);
  if (!imported.sourceLink.empty()) recipe.SetSourceLink(imported.sourceLink);
  for (const auto& [nutrient, amount] : imported.nutrition) recipe.SetNutrient(nutrient, amount);
  if (imported.cost) recipe.SetCost(*imported.cost);
}

}  // namespace

std::string RZRecipeLibrary::FreeName(const std::string& title) {
  RZWorldMap& registry = RZWorldMap::Instance();
  std::string name = title;
  // Counts up until the registry has no such recipe: with "Tarte" and "Tarte (2)" taken, n reaches
  // 3 and the name is "Tarte (3)".
  for (int n = 2; registry.DocExists(kRecipe, name) != 0; ++n) {
    name = title + " (" + std::to_string(n) + ")";
  }
  return name;
}

RTCStatus RZRecipeLibrary::AddAll(const std::vector<RZImportedRecipe>& recipes, std::vector<std::string>& names) {
  RZObjectFactory& factory = RZObjectFactory::Instance();
  std::vector<AFXPtrLock<RZRTCObject>> stored;
  const auto undo = [&] {
    for (AFXPtrLock<RZRTCObject>& document : stored) document->Delete();
  };
  std::vector<std::string> given;
  for (const RZImportedRecipe& imported : recipes) {
    const std::string name = FreeName(imported.title);
    AFXPtrLock<RZRTCObject> document =
        factory.CreateDoc(kRecipe, name, kImportedFile, RZWorldMap::Instance().GetFileDefaultCollectionId(kRecipe));
    auto* recipe = dynamic_cast<RZRecipe*>(document.Get());
    if (recipe == nullptr) {
      undo();
      return RTCStatus::Error("la recette « " + name + " » n'a pas pu être créée");
    }
    // Listed before it is filled and committed, so that undo also deletes this document when its
    // own commit fails.
    stored.push_back(document);
    Fill(*recipe, imported);
    if (recipe->Commit(0) != 1) {
      // Copied before undo, which deletes the very document the message is read from.
      const std::string reason = recipe->GetLastError();
      undo();
      return RTCStatus::Error("la recette « " + name + " » n'a pas pu être enregistrée : " + reason);
    }
    given.push_back(name);
  }
  names = std::move(given);
  return RTCStatus::OK();
}
