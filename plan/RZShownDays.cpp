/*
 * Keeps the ordered entries behind the table's rows, each connected to one day, and treats most
 * positions outside the list as harmless.
 */
#include "plan/RZShownDays.h"

#include <algorithm>
#include <cassert>

#include "host/model/RZPlanner.h"

AFXPtrLock<RZDay> RZShownDays::Get(unsigned i) const { return i < days_.size() ? days_[i]->GetDay() : nullptr; }

void RZShownDays::Clear() { days_.clear(); }

void RZShownDays::Replace(unsigned i, RZDay* day) {
  assert(i < days_.size());
  days_[i]->Connect(day);
}

void RZShownDays::Insert(int i, RZDay* day) {
  const auto at = i < 0 || static_cast<std::size_t>(i) > days_.size() ? days_.size() : static_cast<std::size_t>(i);
  days_.insert(days_.begin() + static_cast<std::ptrdiff_t>(at), std::make_unique<DayObject>(day, std::string()));
}

void RZShownDays::Remove(unsigned first, unsigned last) {
  if (first > last || first >= days_.size()) return;
  // The end is cut to the list: removing 2 to 9 from five entries drops 2 to 4.
  const std::size_t end = std::min<std::size_t>(last + 1, days_.size());
  days_.erase(days_.begin() + first, days_.begin() + static_cast<std::ptrdiff_t>(end));
}

void RZShownDays::FollowPlan(RZPlanner& plan) {
  // A negative day count is taken as 0 and empties the list.
  const auto count = static_cast<unsigned>(std::max(plan.GetLastDay(), 0));
  if (days_.size() > count) days_.resize(count);
  for (unsigned i = 0; i < count; ++i) {
    const AFXPtrLock<RZDay> day = plan.GetDay(i);
    // Existing entries are reconnected rather than rebuilt; with five entries and a plan of seven
    // days, only the last two are new.
    if (i < days_.size()) {
      days_[i]->Connect(day.Get());
    } else {
      days_.push_back(std::make_unique<DayObject>(day.Get(), std::string()));
    }
  }
}
