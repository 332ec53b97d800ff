/*
 * Carries the Meals window's state to and from a property list, one integer for each tag. WriteTo
 * and ReadFrom have to agree on the tags, so a new field needs a line in both. A list that lacks
 * an entry still loads, with a fallback for that field.
 */
#include "window/RZMealsState.h"

#include "host/model/RZClock.h"
#include "host/rtc/RTCTag.h"

namespace {

// The state's entries. The display mode is always written, so it also marks the list as a
// Meals window's state.
constexpr RTCTag kFirstDate = RTCMakeTag("MSfd");
constexpr RTCTag kCurrentDate = RTCMakeTag("MScd");
constexpr RTCTag kCellRow = RTCMakeTag("MScr");
constexpr RTCTag kCellColumn = RTCMakeTag("MScc");
constexpr RTCTag kDaySelected = RTCMakeTag("MSds");
constexpr RTCTag kDisplayMode = RTCMakeTag("MSdm");
constexpr RTCTag kMenuIndex = RTCMakeTag("MSmi");
constexpr RTCTag kPlanIndex = RTCMakeTag("MSpi");
constexpr RTCTag kTabIndex = RTCMakeTag("MSti");
constexpr RTCTag kFlags = RTCMakeTag("MSfl");

int ReadInt(const RTCPropertyList& list, RTCTag tag, int fallback) {
  return static_cast<int>(list.GetInteger(tag, 0, fallback));
}

}  // namespace

RZMealsState::RZMealsState() : currentDate(RZClock::Instance().Now()) {}

void RZMealsState::WriteTo(RTCPropertyList& list) const {
  list.SetInteger(kFirstDate, 0, firstDate);
  list.SetInteger(kCurrentDate, 0, currentDate);
  list.SetInteger(kCellRow, 0, selectedCell.row);
  list.SetInteger(kCellColumn, 0, selectedCell.col);
  list.SetInteger(kDaySelected, 0, daySelected);
  list.SetInteger(kDisplayMode, 0, displayMode);
  list.SetInteger(kMenuIndex, 0, menuIndex);
  list.SetInteger(kPlanIndex, 0, planIndex);
  list.SetInteger(kTabIndex, 0, tabIndex);
  list.SetInteger(kFlags, 0, flags);
}

bool RZMealsState::ReadFrom(const RTCPropertyList& list) {
  // A refused list leaves every field as it was, since this test comes before the first
  // assignment.
  if (!list.Has(kDisplayMode)) return false;
  // A missing date keeps the value the object holds: in a new state 0 here, and the time of
  // construction for currentDate.
  firstDate = static_cast<long>(list.GetInteger(kFirstDate, 0, firstDate));
  currentDate = static_cast<long>(list.GetInteger(kCurrentDate, 0, currentDate));
  selectedCell = AFXCell(static_cast<unsigned>(list.GetInteger(kCellRow, 0, 0)),
                         static_cast<unsigned>(list.GetInteger(kCellColumn, 0, 0)));
  daySelected = ReadInt(list, kDaySelected, 0);
  displayMode = ReadInt(list, kDisplayMode, 0);
  // -1 means no row, as in a new state.
  menuIndex = ReadInt(list, kMenuIndex, -1);
  planIndex = ReadInt(list, kPlanIndex, -1);
  tabIndex = ReadInt(list, kTabIndex, 0);
  // The cast restores all 32 bits, even if the top one made the stored integer negative.
  flags = static_cast<std::uint32_t>(list.GetInteger(kFlags, 0, 0));
  return true;
}
