/*
 * Ties an undo command to a window handle and a document, and looks the table up afresh each time
 * it is needed.
 */
#include "plan/RZMealplanUndo.h"

#include <utility>

#include "host/ui/resources/RZResources.h"
#include "plan/RZListTable.h"

RZMealplanUndo::RZMealplanUndo(RZListTable& table, unsigned labelId, std::vector<AFXGlobalBlock> blocks)
    : RZCommand(RZResources::Instance().LoadString(labelId)),
      table_(table.GetSafeHwnd()),
      document_(table.GetDocument()),
      blocks_(std::move(blocks)) {}

RZMealplanUndo::~RZMealplanUndo() = default;

RZListTable* RZMealplanUndo::GetTable() const {
  auto* table = dynamic_cast<RZListTable*>(CWnd::FromHandle(table_));
  // Testing `document_` first keeps an empty lock from matching a table without a document.
  return table != nullptr && document_ && table->GetDocument() == document_.Get() ? table : nullptr;
}

bool RZMealplanUndo::CanPerform() const { return GetTable() != nullptr; }
