#include "menu/RZMenuTableUndo.h"

#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"

RZMenuTableUndo::RZMenuTableUndo(RZMenuTable& table, AFXGlobalHandle before, AFXGlobalHandle after,
                                 unsigned labelId)
    : RZCommand(RZResources::Instance().LoadString(labelId)),
      table_(table.GetSafeHwnd()),
      menu_(table.GetDocument()),
      before_(before),
      after_(after) {}

RZMenuTableUndo::~RZMenuTableUndo() {
  if (after_) AFXGlobalMemory::Free(after_);
  if (before_) AFXGlobalMemory::Free(before_);
}

void RZMenuTableUndo::Undo() { Restore(before_); }

void RZMenuTableUndo::Redo() { Restore(after_); }

void RZMenuTableUndo::Restore(AFXGlobalHandle block) {
  auto* table = dynamic_cast<RZMenuTable*>(CWnd::FromHandle(table_));
  if (table == nullptr || table->GetDocument() != menu_.Get()) return;
  table->RestoreMenuSnapshot(block);
}
