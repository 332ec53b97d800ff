#pragma once
// The nutrients a recipe can state per serving, with the unit each is counted in.
#include <array>

enum class RZNutrient { kCalories, kFat, kSaturatedFat, kCarbohydrate, kSugar, kFibre, kProtein, kSodium };

inline constexpr std::array<RZNutrient, 8> kAllNutrients = {
    RZNutrient::kCalories, RZNutrient::kFat,   RZNutrient::kSaturatedFat, RZNutrient::kCarbohydrate,
    RZNutrient::kSugar,    RZNutrient::kFibre, RZNutrient::kProtein,      RZNutrient::kSodium};

struct RZNutrientInfo {
  const char* name;  // as a person reads it, in French
  const char* unit;  // "kcal", "g" or "mg"
};

inline constexpr RZNutrientInfo RZDescribeNutrient(RZNutrient nutrient) {
  switch (nutrient) {
    case RZNutrient::kCalories: return {"Énergie", "kcal"};
    case RZNutrient::kFat: return {"Matières grasses", "g"};
    case RZNutrient::kSaturatedFat: return {"dont acides gras saturés", "g"};
    case RZNutrient::kCarbohydrate: return {"Glucides", "g"};
    case RZNutrient::kSugar: return {"dont sucres", "g"};
    case RZNutrient::kFibre: return {"Fibres", "g"};
    case RZNutrient::kProtein: return {"Protéines", "g"};
    case RZNutrient::kSodium: return {"Sodium", "mg"};
  }
  return {"", ""};
}
