#pragma once
// The undo step of a change that inserted or deleted whole days of a meal plan: the images
// of the inserted days and of the deleted days, each at its position. A deletion may also
// have changed the days it kept (lines deleted in other days by the same command): their
// images before and after come with it, taken at the positions the days had before any
// day went.
//
// Undo removes the inserted days, puts the deleted ones back, then the kept days' earlier
// images; redo puts the kept days' later images, removes the deleted days, then inserts the
// inserted ones again. Days are removed from the highest position down and put back from
// the lowest up, so that each lands where it was, whatever order they were recorded in.
#include "plan/RZMealplanUndo.h"

class RZMealplanDayInsertDeleteUndo : public RZMealplanUndo {
 public:
  // Takes over every block (any may be empty: passed over).
  RZMealplanDayInsertDeleteUndo(RZListTable& table, AFXGlobalBlock inserted, AFXGlobalBlock deleted, unsigned labelId,
                                AFXGlobalBlock keptBefore = {}, AFXGlobalBlock keptAfter = {});

  void Undo() override;
  void Redo() override;
};
