/*
 * Replays a day insertion or deletion as three image steps handed to the table in one call, redo
 * running them in the reverse order of undo.
 */
#include "plan/RZMealplanDayInsertDeleteUndo.h"

#include <utility>

#include "plan/RZListTable.h"

namespace {

// Must match the order of the blocks in the constructor.
enum : std::size_t { kInserted, kDeleted, kKeptBefore, kKeptAfter };

}  // namespace

RZMealplanDayInsertDeleteUndo::RZMealplanDayInsertDeleteUndo(RZListTable& table, AFXGlobalBlock inserted,
                                                             AFXGlobalBlock deleted, unsigned labelId,
                                                             AFXGlobalBlock keptBefore, AFXGlobalBlock keptAfter)
    : RZMealplanUndo(table, labelId,
                     Blocks(std::move(inserted), std::move(deleted), std::move(keptBefore), std::move(keptAfter))) {}

void RZMealplanDayInsertDeleteUndo::Undo() {
  RZListTable* table = GetTable();
  if (table == nullptr) return;
  using Step = RZListTable::DayStep;
  table->ApplyDayImages({{Step::kRemove, GetBlock(kInserted)},
                         {Step::kReinsert, GetBlock(kDeleted)},
                         {Step::kReplace, GetBlock(kKeptBefore)}});
}

void RZMealplanDayInsertDeleteUndo::Redo() {
  RZListTable* table = GetTable();
  if (table == nullptr) return;
  using Step = RZListTable::DayStep;
  // Kept days come first because their images use the old positions: once day 2 is removed, the
  // image of day 5 would land on the former day 6. Undo puts them last for the same reason.
  table->ApplyDayImages({{Step::kReplace, GetBlock(kKeptAfter)},
                         {Step::kRemove, GetBlock(kDeleted)},
                         {Step::kReinsert, GetBlock(kInserted)}});
}
