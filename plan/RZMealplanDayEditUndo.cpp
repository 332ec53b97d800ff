#include "plan/RZMealplanDayEditUndo.h"

#include "plan/RZListTable.h"

namespace {

enum : std::size_t { kBefore, kAfter };

}  // namespace

RZMealplanDayEditUndo::RZMealplanDayEditUndo(RZListTable& table, AFXGlobalHandle before, AFXGlobalHandle after,
                                             unsigned labelId)
    : RZMealplanUndo(table, labelId, {before, after}) {}

void RZMealplanDayEditUndo::Undo() {
  if (RZListTable* table = GetTable()) table->ApplyDayImages({{RZListTable::DayStep::kReplace, GetBlock(kBefore)}});
}

void RZMealplanDayEditUndo::Redo() {
  if (RZListTable* table = GetTable()) table->ApplyDayImages({{RZListTable::DayStep::kReplace, GetBlock(kAfter)}});
}
