/*
 * Drops the empty days at the plan's end and copies the property lists of the rest.
 */
#include "placing/RZPlanDays.h"

#include "host/model/RZPlanner.h"

std::vector<RTCPropertyList> RZReadPlanDays(RZPlanner& plan) {
  int count = plan.GetLastDay();
  while (count > 0 && plan.GetDay(static_cast<unsigned>(count - 1))->IsEmpty()) --count;
  std::vector<RTCPropertyList> days;
  for (int k = 0; k < count; ++k) {
    const RTCPropertyList* list = plan.GetDay(static_cast<unsigned>(k))->GetPropertyList();
    // A day without a list still takes its place, so index k stays day k.
    days.push_back(list != nullptr ? *list : RTCPropertyList());
  }
  return days;
}
