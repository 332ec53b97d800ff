#pragma once
// What the nutrition analysis of one ingredient line is given: the servings the line is for
// and the line's properties.
#include "host/model/RZServiceParams.h"

class RTCPropertyList;

class RZNutritionAnalysisParams : public RZServiceParams {
 public:
  // A 16-bit count, widened.
  int servings = 0;
  // The line's properties (kRTCListFormat); owned by the caller for the call's duration.
  RTCPropertyList* data = nullptr;
};
