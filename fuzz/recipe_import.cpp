// Feeds arbitrary bytes to the recipe importer, as `meals import` would a downloaded file.
// What it refuses must say why and give no recipe; what it accepts must stay within the
// importer's bounds.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/services/RZRecipeImporter.h"
#include "host/ui/text/RZText.h"

namespace {

void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<RZImportedRecipe> recipes;
  const RTCStatus status =
      RZRecipeImporter::Read(std::string_view(reinterpret_cast<const char*>(data), size), recipes);
  if (!status.ok()) {
    Require(recipes.empty() && !status.message().empty());
    return 0;
  }
  Require(!recipes.empty() && recipes.size() <= RZRecipeImporter::kMaxRecipes);
  for (const RZImportedRecipe& recipe : recipes) {
    Require(!recipe.title.empty() && RZCharCount(recipe.title) <= RZRecipeImporter::kMaxTextChars);
    Require(recipe.ingredients.size() <= RZRecipeImporter::kMaxLines);
    Require(recipe.steps.size() <= RZRecipeImporter::kMaxLines);
    Require(recipe.servings >= 0 && recipe.servings <= 10000);
  }
  return 0;
}
