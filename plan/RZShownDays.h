#pragma once
// The days that a meal-plan window shows in its table, in order: one DayObject each (the
// window gives them no caption). The window owns the list; the table reads it to fill its
// rows and keeps it in step with the plan when it inserts or removes days.
#include <memory>
#include <vector>

#include "host/model/RZDay.h"
#include "observe/AFXPtrLock.h"
#include "table/DayObject.h"

class RZPlanner;

class RZShownDays {
 public:
  unsigned GetCount() const { return static_cast<unsigned>(days_.size()); }
  // The day of entry i; null past the end.
  AFXPtrLock<RZDay> Get(unsigned i) const;

  void Clear();
  // Entry i shows `day` instead. Requires: i < GetCount().
  void Replace(unsigned i, RZDay* day);
  // A new entry at i (-1 or past the end: at the end).
  void Insert(int i, RZDay* day);
  // Removes the entries first..last (those that exist).
  void Remove(unsigned first, unsigned last);

  // Entries 0 to n - 1 show the plan's days 0 to n - 1, n being its day count: entries are
  // added or dropped at the end, and any entry showing another day is pointed at its own.
  void FollowPlan(RZPlanner& plan);

 private:
  std::vector<std::unique_ptr<DayObject>> days_;
};
