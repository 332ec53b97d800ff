#pragma once
// A day of a meal plan or of the calendar: its meals, kept in course order by the views.
#include <array>
#include <cstddef>
#include <vector>

#include "host/model/RZMenu.h"
#include "host/model/RZRTCObject.h"

class RZDay : public RZRTCObject {
 public:
  // Requires: made by its parent (RZRTCObject::GetChild).
  RZDay(RZRTCObject* parent, RTCTag entryTag, std::int32_t position);

  // The date of the day's midnight (seconds since 1970) for a calendar day; 0 in a plan.
  long GetDate() const;
  void SetDate(long date);

  int GetMenuCount() const;
  // The meal at i; GetMenu(GetMenuCount()) is the empty new last one.
  AFXPtrLock<RZMenu> GetMenu(int i);
  // Inserts an empty meal before i (-1 appends) and returns it.
  AFXPtrLock<RZMenu> AddMenu(int i);
  void RemoveMenu(int i);
  void RemoveRange(int first, int last);

  // A day counts as empty when none of its meals holds an item, notes or a time: meals
  // that were only given their course and title (as a week that was merely looked at
  // gets them) do not make a day planned.
  bool IsEmpty();
  // How many meals of each real course hold something: entry i counts the meals of course
  // i + 1, from breakfast (1) to the evening drink (8). Meals of an unknown course (0) and
  // meals that hold nothing are not counted.
  std::array<int, 8> GetMenuSummary();
  // The course that entry i of the summary counts.
  static constexpr int SummaryCourse(std::size_t entry) { return static_cast<int>(entry) + 1; }

 protected:
  AFXPtrLock<RZRTCObject> GetChildObject(RTCTag tag, std::int32_t position) override;

 private:
  // The positions that hold a meal, in order: the loops over meals visit what is there,
  // never every number up to the highest position.
  std::vector<int> GetMealPositions() const;
};
