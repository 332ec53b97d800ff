#pragma once
// What the meal-plan table needs of the window that holds it (the meal-plan editor): the
// list of days it shows. The window passes itself to the table (SetTableParent), which
// finds this interface on it; without it the table shows no days.
#include "plan/RZShownDays.h"
#include "table/RZMenuTableParent.h"

class RZListTableOwner : public RZMenuTableParent {
 public:
  // The days the table shows, in order; the table keeps a plan's list in step with the
  // plan's days when it inserts or removes some.
  virtual RZShownDays& GetShownDays() = 0;
};
