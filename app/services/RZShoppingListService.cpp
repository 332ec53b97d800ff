/*
 * Collects the meals of the service's subject, adds their ingredients to a named list and opens
 * the checklist on it. Both entry points end in AddAndShow, where an empty name becomes the
 * default list.
 */
#include "app/services/RZShoppingListService.h"

#include "app/services/RZMealCollection.h"
#include "app/services/RZShoppingListBuilder.h"
#include "app/services/RZShoppingListDlg.h"
#include "app/services/RZShoppingLists.h"
#include "host/model/RZPersistentReference.h"

int RZShoppingListService::Perform(int /*b*/) { return AddAndShow(std::string()); }

int RZShoppingListService::InvokeWithTarget(void* target, int /*b*/) {
  const auto* list = static_cast<const RZPersistentReference*>(target);
  return AddAndShow(list != nullptr ? list->GetName() : std::string());
}

int RZShoppingListService::AddAndShow(const std::string& requested) {
  const std::string listName = requested.empty() ? RZShoppingLists::kDefaultName : requested;
  RZMealCollection meals;
  meals.AddSubject(dynamic_cast<RZObject*>(GetSubject()));
  RZShoppingList& list = RZShoppingLists::Instance().Get(listName);
  // Must come before the window is made, as its constructor copies the lines. Running the service
  // again adds the same meals again.
  RZShoppingListBuilder::AddMeals(meals, list);

  RZShoppingListDlg window(listName, window_);
  window.DoModal();
  return 1;
}
