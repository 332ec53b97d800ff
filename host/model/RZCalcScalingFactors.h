#pragma once
// The factors by which a recipe placed in a menu is scaled, as the scaling calculator gives
// them (RZObjectScalingFactorCalculator). A default-constructed value scales nothing.
#include "host/rtc/RTCTag.h"

// The auxiliary properties under which a recipe reference carries its two factors to a
// service (real values): the total factor and the per-serving factor.
inline constexpr RTCTag kRatioYield = RTCMakeTag("rYld");
inline constexpr RTCTag kRatioServings = RTCMakeTag("rSrv");

class RZCalcScalingFactors {
 public:
  RZCalcScalingFactors() = default;
  RZCalcScalingFactors(double totalFactor, double perServingFactor)
      : totalFactor_(totalFactor), perServingFactor_(perServingFactor) {}

  // What every quantity of the recipe is multiplied by: the recipe made for the servings it
  // is scaled to instead of the servings it is written for.
  double GetTotalFactor() const { return totalFactor_; }
  // What one portion holds, compared with one serving of the recipe as written.
  double GetPerServingFactor() const { return perServingFactor_; }

 private:
  double totalFactor_ = 1.0;
  double perServingFactor_ = 1.0;
};
