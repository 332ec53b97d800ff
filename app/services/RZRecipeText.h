#pragma once
// A recipe as a person reads it, a line each: its title, servings, times, ingredients and,
// when asked, its steps and where it comes from.
#include <string>
#include <vector>

class RZRecipe;

class RZRecipeText {
 public:
  static std::vector<std::string> Lines(RZRecipe& recipe, bool withSteps);
};
