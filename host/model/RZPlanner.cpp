/*
 * Maps a plan's title and days onto the property list that RZRTCObject manages.
 */
#include "host/model/RZPlanner.h"

#include "host/model/RZTags.h"

RZPlanner::RZPlanner() : RZRTCObject(kMealplanTag) {}

std::string RZPlanner::GetTitle() const { return ReadText(kTitleTag); }
void RZPlanner::SetTitle(const std::string& title) { WriteText(kTitleTag, title); }
AFXPtrLock<RZDay> RZPlanner::GetDay(unsigned i) { return GetChild<RZDay>(kDayplan, static_cast<std::int32_t>(i)); }
int RZPlanner::GetLastDay() const { return CountEntries(kDayplan); }
// InsertEntry returns the position really used, which GetDay needs: with 3 days, InsertDay(9)
// gives day 3.
AFXPtrLock<RZDay> RZPlanner::InsertDay(int i) { return GetDay(static_cast<unsigned>(InsertEntry(kDayplan, i))); }
void RZPlanner::RemoveDayRange(int first, int last) { RemoveEntries(kDayplan, first, last); }

AFXPtrLock<RZRTCObject> RZPlanner::GetChildObject(RTCTag tag, std::int32_t position) {
  // Refused before the cast, which would turn a negative position into a huge unsigned one.
  if (tag != kDayplan || position < 0) {
    return nullptr;
  }
  return GetDay(static_cast<unsigned>(position)).Get();
}
