#include "host/ui/grid/RZEditorMoveUndo.h"

#include <utility>

#include "host/ui/grid/RZEditTableControl.h"

RZEditorMoveUndo::RZEditorMoveUndo(RZEditTableControl& table, const AFXCell& from, const AFXCell& to,
                                   std::string before, std::string after, std::string label)
    : RZCommand(std::move(label)),
      table_(table.GetSafeHwnd()),
      from_(from),
      to_(to),
      before_(std::move(before)),
      after_(std::move(after)) {}

RZEditTableControl* RZEditorMoveUndo::GetTable() const {
  return dynamic_cast<RZEditTableControl*>(CWnd::FromHandle(table_));
}

void RZEditorMoveUndo::Undo() {
  if (RZEditTableControl* table = GetTable()) table->ReplayEditorMove(from_, before_, before_ != after_, from_);
}

void RZEditorMoveUndo::Redo() {
  if (RZEditTableControl* table = GetTable()) table->ReplayEditorMove(from_, after_, before_ != after_, to_);
}
