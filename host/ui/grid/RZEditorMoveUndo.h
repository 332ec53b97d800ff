#pragma once
// The undo command of one move of a table's editor from a cell (`from`) to another (`to`):
// the text the left cell was loaded with before the editing, and the text it was committed
// with; for a table that keeps row states, the left row's whole state before and after the
// commit. A command of a table that no longer exists, or that has moved on to other data
// since (RZEditTableControl::StartNewEditScope), does nothing.
#include <string>

#include "host/model/RZCommand.h"
#include "host/ui/CWnd.h"
#include "host/ui/grid/AFXCell.h"
#include "host/ui/grid/RZEditTableControl.h"

class RZEditorMoveUndo : public RZCommand {
 public:
  RZEditorMoveUndo(RZEditTableControl& table, const AFXCell& from, const AFXCell& to, std::string before,
                   std::string after, RZEditTableControl::RowState rowBefore, RZEditTableControl::RowState rowAfter,
                   std::string label);

  // The left cell (or row) gets what it held before the editing back and the editor goes
  // back to it.
  void Undo() override;
  // The left cell (or row) gets what the commit gave it again and the editor goes where it
  // went.
  void Redo() override;

 private:
  RZEditTableControl* GetTable() const;

  AFXHandle table_;
  AFXCell from_;
  AFXCell to_;
  std::string before_;
  std::string after_;
  RZEditTableControl::RowState rowBefore_;
  RZEditTableControl::RowState rowAfter_;
  bool changed_;
  unsigned scope_;
};
