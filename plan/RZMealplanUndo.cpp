#include "plan/RZMealplanUndo.h"

#include <utility>

#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/resources/RZResources.h"
#include "plan/RZListTable.h"

RZMealplanUndo::RZMealplanUndo(RZListTable& table, unsigned labelId, std::vector<AFXGlobalHandle> blocks)
    : RZCommand(RZResources::Instance().LoadString(labelId)),
      table_(table.GetSafeHwnd()),
      document_(table.GetDocument()),
      blocks_(std::move(blocks)) {}

RZMealplanUndo::~RZMealplanUndo() {
  for (auto block = blocks_.rbegin(); block != blocks_.rend(); ++block) {
    if (*block) AFXGlobalMemory::Free(*block);
  }
}

RZListTable* RZMealplanUndo::GetTable() const {
  auto* table = dynamic_cast<RZListTable*>(CWnd::FromHandle(table_));
  return table != nullptr && document_ && table->GetDocument() == document_.Get() ? table : nullptr;
}

bool RZMealplanUndo::CanPerform() const { return GetTable() != nullptr; }
