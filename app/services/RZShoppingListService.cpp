#include "app/services/RZShoppingListService.h"

#include "app/FileOutput.h"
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
  RZShoppingListBuilder::AddMeals(meals, list);

  RZShoppingListDlg window(listName, window_);
  window.OfferSave(listName + ".md", "Markdown (*.md)|*.md|Texte (*.txt)|*.txt||",
                   [listName](const std::string& path) { return Save(listName, path); });
  window.DoModal();
  return 1;
}

RTCStatus RZShoppingListService::Save(const std::string& listName, const std::string& path) {
  const RZShoppingList& list = RZShoppingLists::Instance().Get(listName);
  const bool markdown = path.size() >= 3 && path.compare(path.size() - 3, 3, ".md") == 0;
  return WriteFileReplacing(path, markdown ? list.ToMarkdown(listName) : list.ToText(listName));
}
