#pragma once
// What the meal-plan table's undo commands share: the table that made the change, found
// again by its window handle, the document the change was made to, and the blocks of day
// snapshots the command owns. A command acts only while that table
// still exists and shows that document; otherwise it cannot run, and the Edit menu offers
// neither undo nor redo past it (rather than spending it on nothing).
#include <cstddef>
#include <utility>
#include <vector>

#include "host/model/RZCommand.h"
#include "host/model/RZRTCObject.h"
#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "observe/AFXPtrLock.h"

class RZListTable;

class RZMealplanUndo : public RZCommand {
 public:
  bool CanPerform() const override;

 protected:
  // Takes over the blocks (any may be empty). The label is the string `labelId` of the
  // resources.
  RZMealplanUndo(RZListTable& table, unsigned labelId, std::vector<AFXGlobalBlock> blocks);
  ~RZMealplanUndo() override;
  // The blocks as the constructor takes them, in the order given.
  template <class... Block>
  static std::vector<AFXGlobalBlock> Blocks(Block&&... blocks) {
    std::vector<AFXGlobalBlock> list;
    (list.push_back(std::forward<Block>(blocks)), ...);
    return list;
  }

  // The table, when it still exists and shows the command's document; null otherwise.
  RZListTable* GetTable() const;
  AFXGlobalHandle GetBlock(std::size_t i) const { return blocks_[i].Get(); }

 private:
  AFXHandle table_;
  AFXPtrLock<RZRTCObject> document_;
  std::vector<AFXGlobalBlock> blocks_;
};
