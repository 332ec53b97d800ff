#pragma once
// The host's list of known ingredients, against which an ingredient line's name resolves.
#include <string>

#include "host/model/RZIngredientItem.h"
#include "host/model/RZRTCObject.h"

class RZIngredientList : public RZRTCObject {
 public:
  RZIngredientList();

  int GetItemCount() const;
  AFXPtrLock<RZIngredientItem> GetItem(int i);
  AFXPtrLock<RZIngredientItem> AddItem(const std::string& description);
  // The ingredient whose description is `name`, ignoring case and surrounding blanks;
  // null when none is.
  AFXPtrLock<RZIngredientItem> Find(const std::string& name);
};
