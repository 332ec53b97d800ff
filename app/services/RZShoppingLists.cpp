/*
 * Keeps the program's shopping lists in one map, made on first use, where an empty name means the
 * default list.
 */
#include "app/services/RZShoppingLists.h"

RZShoppingLists& RZShoppingLists::Instance() {
  static RZShoppingLists lists;
  return lists;
}

RZShoppingList& RZShoppingLists::Get(const std::string& name) { return lists_[name.empty() ? kDefaultName : name]; }

void RZShoppingLists::Clear(const std::string& name) { lists_.erase(name.empty() ? kDefaultName : name); }
