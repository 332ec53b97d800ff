/*
 * Refills the suggestions from an ingredient list; a null list leaves them empty.
 */
#include "host/ui/grid/RZIngredientFFListBox.h"

void RZIngredientFFListBox::SetIngredientList(RZIngredientList* list) {
  ingredients_ = list;
  ResetContent();
  if (list == nullptr) return;
  const int count = list->GetItemCount();
  for (int i = 0; i < count; ++i) AddString(list->GetItem(i)->GetDescription());
}
