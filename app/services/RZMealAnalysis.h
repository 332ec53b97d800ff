#pragma once
// The analyses of planned meals: what they hold (the recipes' own nutrition per serving,
// scaled to the servings each meal plans) and what they cost (a recipe's own cost, else its
// ingredients' prices; an ingredient line's price from the ingredient list), per meal and
// per day, with the lines that have no data named.
#include <map>
#include <string>
#include <vector>

#include "app/services/RZMealCollection.h"
#include "host/model/RZNutrient.h"

struct RZAnalysedMeal {
  long date = -1;
  int planDay = -1;
  std::string title;
  int servings = 0;
  std::map<RZNutrient, double> nutrition;  // for the whole meal, every serving
  double cost = 0;                         // euros, for the whole meal
  std::vector<std::string> missing;        // the lines with no data, as named in the meal
};

class RZMealAnalysis {
 public:
  enum class Kind { kNutrition, kCost };

  static std::vector<RZAnalysedMeal> Analyse(RZMealCollection& meals, Kind kind);
  // The report a person reads, a line each: each meal, each day's total, then what has no data.
  static std::vector<std::string> Report(const std::vector<RZAnalysedMeal>& meals, Kind kind);

 private:
  static void AddRecipe(RZAnalysedMeal& meal, RZRecipe& recipe, double madeFor, double factor, Kind kind);
  // The price of `amount` of `unit` of the ingredient named `name`; false when unknown.
  static bool PriceOf(const std::string& name, int link, double amount, const std::string& unit, double& euros);
};
