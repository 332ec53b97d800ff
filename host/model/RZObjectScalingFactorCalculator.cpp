/*
 * Turns a menu's servings, a recipe line's own numbers and a recipe's yield into a total and a
 * per-serving factor.
 */
#include "host/model/RZObjectScalingFactorCalculator.h"

#include "host/model/RZMenuItem.h"
#include "host/model/RZRecipe.h"

namespace {

// A line's own number when it has one, else the menu's.
double OwnOrMenu(int own, double servings) { return own > 0 ? own : servings; }

double Ratio(double numerator, double denominator) {
  return numerator > 0 && denominator > 0 ? numerator / denominator : 1.0;
}

}  // namespace

RZCalcScalingFactors RZObjectScalingFactorCalculator::Calculate(double servings, const RZMenuItem* item,
                                                                const RZRecipe* recipe, const RZMenuItem* line) {
  const double yield = recipe != nullptr ? recipe->GetServings() : 0;
  double target = OwnOrMenu(item != nullptr ? item->GetScaleToServe() : -1, servings);
  const double portions = OwnOrMenu(item != nullptr ? item->GetPortionDivisor() : -1, servings);
  // With a yield of 4 and 8 portions, a basis 1 line gets 4 / 4 = 1 in total and 4 / 8 = 0.5 per
  // serving.
  if (line != nullptr && line->GetBasis() == 1) {
    target = yield;
  }
  return RZCalcScalingFactors(Ratio(target, yield), Ratio(target, portions));
}
