#pragma once
// What shows calendar or plan days that the person can select (the meal-plan editor's
// table, the month calendar): the selected days, for "save days as meal plan".
#include <vector>

#include "host/model/RZDay.h"
#include "observe/AFXPtrLock.h"

class RZDaySource {
 public:
  // The selected days, one list per section of the selection, each in order.
  using Sections = std::vector<std::vector<AFXPtrLock<RZDay>>>;

  virtual ~RZDaySource() = default;

  // Empty when what is selected is not days.
  virtual Sections GetSelectedDays() = 0;
};
