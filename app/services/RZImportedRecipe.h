#pragma once
// A recipe as read from a file, before it is stored: what RZRecipe keeps.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/services/RZIngredientLine.h"
#include "host/model/RZNutrient.h"

struct RZImportedRecipe {
  std::string title;
  int servings = 0;
  std::string yieldText;
  std::vector<RZIngredientLine> ingredients;
  std::vector<std::string> steps;
  long prepTime = -1;
  long cookTime = -1;
  long totalTime = -1;
  std::string imageLink;
  std::string sourceLink;
  std::map<RZNutrient, double> nutrition;  // per serving
  std::optional<double> cost;              // euros, for the whole recipe
};
