#pragma once
// The host's shopping lists, by name, for as long as the program runs: what the shopping
// list service adds to, and what the browser page shows as a checklist.
#include <map>
#include <string>

#include "app/services/RZShoppingList.h"

class RZShoppingLists {
 public:
  static constexpr const char* kDefaultName = "Liste de courses";

  static RZShoppingLists& Instance();

  // The list of that name (the default list for an empty name), made when absent.
  RZShoppingList& Get(const std::string& name);
  // Empties the list of that name.
  void Clear(const std::string& name);

 private:
  RZShoppingLists() = default;
  std::map<std::string, RZShoppingList> lists_;
};
