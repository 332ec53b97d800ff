#pragma once
// The sample that `meals render plan-editor` shows: a meal plan of three days, each with a
// few meals at their times and for their servings, and recipe lines with their portions
// beside the text lines. The plan is made, and committed, in the store the object factory
// uses.
#include "host/rtc/RTCStatus.h"

// The plan's title, which is also its document's name.
inline constexpr const char* kSamplePlanTitle = "Semaine de printemps";

// Requires: the object factory has a store. Fails when a document of the sample's name
// exists already or cannot be stored.
RTCStatus CreateSamplePlan();
