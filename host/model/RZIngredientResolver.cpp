/*
 * Finds the ingredient that a line stands for, by its link when it has one and by its name when
 * the link is 0.
 */
#include "host/model/RZIngredientResolver.h"

#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"

AFXPtrLock<RZIngredientList> RZIngredientResolver::GetIngredientList() {
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().OpenDoc(kIngrList, kIngredientListName);
  return dynamic_cast<RZIngredientList*>(document.Get());
}

bool RZIngredientResolver::ResolveToRealIngredient(const std::string& text, int link,
                                                   AFXPtrLock<RZIngredientItem>& ingredient) {
  ingredient = nullptr;
  AFXPtrLock<RZIngredientList> list = GetIngredientList();
  if (!list || link == kNutritionRemoved) {
    return false;
  }
  // Link 3 gives the item at position 2. A link past the end finds nothing and does not fall back
  // to the name.
  if (link > 0 && link <= list->GetItemCount()) {
    ingredient = list->GetItem(link - 1);
  } else if (link == 0) {
    ingredient = list->Find(text);
  }
  return ingredient.Get() != nullptr;
}
