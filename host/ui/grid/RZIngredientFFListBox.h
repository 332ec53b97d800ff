#pragma once
// The host's fast-fill list of ingredient names: the descriptions of the host's ingredient
// list (RZIngredientList), in its order, offered to complete an ingredient line's text as it
// is typed (AFXCellEditor::SetFastFillList).
#include "host/model/RZIngredientList.h"
#include "host/ui/grid/AFXFastFillList.h"

class RZIngredientFFListBox : public AFXFastFillList {
 public:
  // Takes the names of `list` in place of the ones it offered (null: none); the list is
  // kept open while this one offers its names.
  void SetIngredientList(RZIngredientList* list);
  RZIngredientList* GetIngredientList() const { return ingredients_.Get(); }

 private:
  AFXPtrLock<RZIngredientList> ingredients_;
};
