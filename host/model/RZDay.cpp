/*
 * Reads and edits a day's date and its meals, which are the kMenuTag entries of its property list.
 * IsEmpty and GetMenuSummary take the occupied positions from GetMealPositions, then open each
 * meal through GetMenu and ask whether it holds content.
 */
#include "host/model/RZDay.h"

#include "host/model/RZTags.h"

RZDay::RZDay(RZRTCObject* parent, RTCTag entryTag, std::int32_t position)
    : RZRTCObject(kDayplan, parent, entryTag, position) {}

long RZDay::GetDate() const { return static_cast<long>(ReadInteger(kDateTag)); }
void RZDay::SetDate(long date) { WriteInteger(kDateTag, date); }
int RZDay::GetMenuCount() const { return CountEntries(kMenuTag); }
AFXPtrLock<RZMenu> RZDay::GetMenu(int i) { return GetChild<RZMenu>(kMenuTag, i); }
// Opens the position InsertEntry returns, not i, which may be -1.
AFXPtrLock<RZMenu> RZDay::AddMenu(int i) { return GetMenu(InsertEntry(kMenuTag, i)); }
void RZDay::RemoveMenu(int i) { RemoveEntries(kMenuTag, i, i); }
void RZDay::RemoveRange(int first, int last) { RemoveEntries(kMenuTag, first, last); }

std::vector<int> RZDay::GetMealPositions() const {
  std::vector<int> positions;
  if (const RTCPropertyList* list = GetPropertyList()) {
    const RTCPropertyList::Entries& entries = list->GetEntries();
    // Keys are ordered by tag, then index, so the meals form one run that ends at the first other
    // tag.
    for (auto it = entries.lower_bound(RTCKey{kMenuTag, 0}); it != entries.end() && it->first.tag == kMenuTag; ++it) {
      positions.push_back(it->first.index);
    }
  }
  return positions;
}

bool RZDay::IsEmpty() {
  for (const int i : GetMealPositions()) {
    if (GetMenu(i)->HoldsContent()) {
      return false;
    }
  }
  return true;
}

std::array<int, 8> RZDay::GetMenuSummary() {
  std::array<int, 8> summary{};
  for (const int i : GetMealPositions()) {
    AFXPtrLock<RZMenu> meal = GetMenu(i);
    // Course 1 gives entry 0 and course 8 gives entry 7; course 0 gives -1, which the range test
    // below drops.
    const int entry = meal->GetCourse() - SummaryCourse(0);
    if (entry >= 0 && entry < static_cast<int>(summary.size()) && meal->HoldsContent()) {
      ++summary[static_cast<std::size_t>(entry)];
    }
  }
  return summary;
}

AFXPtrLock<RZRTCObject> RZDay::GetChildObject(RTCTag tag, std::int32_t position) {
  if (tag != kMenuTag || position < 0) {
    return nullptr;
  }
  return GetMenu(position).Get();
}
