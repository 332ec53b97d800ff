#pragma once
// The host's scaling of a recipe that a menu uses. A recipe is written for its own number of
// servings (its yield). A recipe line of a menu follows the menu's servings unless it has
// its own numbers: the servings it is scaled to (scale to serve) and the number of portions
// the scaled recipe is divided into (portion divisor); -1 means not set.
//
//   target   = the line's scale to serve, else the menu's servings
//   portions = the line's portion divisor, else the menu's servings
//   total factor       = target / yield      (1 when either is not positive)
//   per-serving factor = target / portions   (1 when either is not positive)
//
// An ingredient line of the recipe measured for the whole recipe (basis 1) does not follow
// the servings: its target is the recipe's yield, so its total factor is 1 while a portion
// still holds yield / portions of a serving's share.
#include "host/model/RZCalcScalingFactors.h"

class RZMenuItem;
class RZRecipe;

class RZObjectScalingFactorCalculator {
 public:
  // `servings`: the servings of the menu holding `item`. `item` (the recipe line) may be
  // null: the recipe then follows the menu. `recipe` may be null: its yield is unknown and
  // its quantities are not scaled. `line`, when given, is one ingredient line of the recipe
  // whose own factors are wanted; null for the recipe as a whole.
  static RZCalcScalingFactors Calculate(double servings, const RZMenuItem* item, const RZRecipe* recipe,
                                        const RZMenuItem* line);
};
