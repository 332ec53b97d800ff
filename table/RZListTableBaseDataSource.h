#pragma once
// The data of a drag out of an editable table: the record stream of the table's selected
// rows, rendered each time a target asks for it, under any format but the reference lists
// of menus and meal plans ("RZMenu-List", "RZMPlan-List"), which it never renders.
#include "host/ui/clipboard/AFXDataSource.h"

class RZListTableBase;

class RZListTableBaseDataSource : public AFXDataSource {
 public:
  // Requires: `table` outlives the source (the drag runs inside the table's StartDrag).
  explicit RZListTableBaseDataSource(RZListTableBase& table) : table_(table) {}

 protected:
  bool OnRenderGlobalData(unsigned format, AFXGlobalHandle* handle) override;

 private:
  RZListTableBase& table_;
};
