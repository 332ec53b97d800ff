/*
 * Keeps both sides of one editor move and hands the right one to the table's ReplayEditorMove. The
 * table is held by window handle and looked up again at each undo or redo, so the command can
 * outlive it.
 */
#include "host/ui/grid/RZEditorMoveUndo.h"

#include <utility>

#include "host/ui/grid/RZEditTableControl.h"

RZEditorMoveUndo::RZEditorMoveUndo(RZEditTableControl& table, const AFXCell& from, const AFXCell& to,
                                   std::string before, std::string after, RZEditTableControl::RowState rowBefore,
                                   RZEditTableControl::RowState rowAfter, std::string label)
    : RZCommand(std::move(label)),
      table_(table.GetSafeHwnd()),
      from_(from),
      to_(to),
      before_(std::move(before)),
      after_(std::move(after)),
      rowBefore_(std::move(rowBefore)),
      rowAfter_(std::move(rowAfter)),
      changed_(rowBefore_ ? rowBefore_ != rowAfter_ : before_ != after_),
      scope_(table.GetEditScope()) {}

RZEditTableControl* RZEditorMoveUndo::GetTable() const {
  auto* table = dynamic_cast<RZEditTableControl*>(CWnd::FromHandle(table_));
  return table != nullptr && table->GetEditScope() == scope_ ? table : nullptr;
}

void RZEditorMoveUndo::Undo() {
  if (RZEditTableControl* table = GetTable()) table->ReplayEditorMove(from_, before_, rowBefore_, changed_, from_);
}

void RZEditorMoveUndo::Redo() {
  if (RZEditTableControl* table = GetTable()) table->ReplayEditorMove(from_, after_, rowAfter_, changed_, to_);
}
