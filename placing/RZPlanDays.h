#pragma once
// The days of a stored meal plan that are worth copying into other days: from its first to
// its last day that is not empty (trailing empty days bring nothing). They are read whole
// before anything is written, since the plan may be the one they go into.
#include <vector>

#include "host/rtc/RTCPropertyList.h"

class RZPlanner;

std::vector<RTCPropertyList> RZReadPlanDays(RZPlanner& plan);
