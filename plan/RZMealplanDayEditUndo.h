#pragma once
// The undo step of a change inside days of a meal plan or of the calendar: the images of
// the changed days before and after it (day snapshot streams). Undo puts the days of the
// first image back at their positions, redo those of the second; the table then shows them
// with nothing selected.
#include "plan/RZMealplanUndo.h"

class RZMealplanDayEditUndo : public RZMealplanUndo {
 public:
  // Takes over both blocks (either may be empty: nothing to put back).
  RZMealplanDayEditUndo(RZListTable& table, AFXGlobalBlock before, AFXGlobalBlock after, unsigned labelId);

  void Undo() override;
  void Redo() override;
};
