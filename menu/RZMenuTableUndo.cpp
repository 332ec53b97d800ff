/*
 * Swaps whole images of a menu in and out for undo and redo. Each step looks the table up again by
 * its window handle, since the table may be destroyed while the step waits in the history.
 */
#include "menu/RZMenuTableUndo.h"

#include <utility>

#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"

RZMenuTableUndo::RZMenuTableUndo(RZMenuTable& table, AFXGlobalBlock before, AFXGlobalBlock after,
                                 unsigned labelId)
    : RZCommand(RZResources::Instance().LoadString(labelId)),
      table_(table.GetSafeHwnd()),
      menu_(table.GetDocument()),
      before_(std::move(before)),
      after_(std::move(after)) {}

void RZMenuTableUndo::Undo() { Restore(before_.Get()); }

void RZMenuTableUndo::Redo() { Restore(after_.Get()); }

void RZMenuTableUndo::Restore(AFXGlobalHandle block) {
  auto* table = dynamic_cast<RZMenuTable*>(CWnd::FromHandle(table_));
  // The cast gives null when the handle leads to no menu table; the second test compares the
  // document now shown with the one locked at construction.
  if (table == nullptr || table->GetDocument() != menu_.Get()) return;
  table->RestoreMenuSnapshot(block);
}
