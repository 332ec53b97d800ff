/*
 * Puts the images of edited days back through the table's ApplyDayImages, and does nothing when
 * GetTable finds no matching table.
 */
#include "plan/RZMealplanDayEditUndo.h"

#include <utility>

#include "plan/RZListTable.h"

namespace {

// Indices into the blocks, in the order the constructor passes them to Blocks().
enum : std::size_t { kBefore, kAfter };

}  // namespace

RZMealplanDayEditUndo::RZMealplanDayEditUndo(RZListTable& table, AFXGlobalBlock before, AFXGlobalBlock after,
                                             unsigned labelId)
    : RZMealplanUndo(table, labelId, Blocks(std::move(before), std::move(after))) {}

void RZMealplanDayEditUndo::Undo() {
  if (RZListTable* table = GetTable()) table->ApplyDayImages({{RZListTable::DayStep::kReplace, GetBlock(kBefore)}});
}

void RZMealplanDayEditUndo::Redo() {
  if (RZListTable* table = GetTable()) table->ApplyDayImages({{RZListTable::DayStep::kReplace, GetBlock(kAfter)}});
}
