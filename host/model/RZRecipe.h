#pragma once
// A recipe of the user's cookbooks: its title, the servings it is written for and its
// ingredient lines.
#include <string>

#include "host/model/RZMenuItem.h"
#include "host/model/RZRTCObject.h"

class RZRecipe : public RZRTCObject {
 public:
  RZRecipe();

  std::string GetTitle() const;
  void SetTitle(const std::string& title);
  int GetServings() const;
  void SetServings(int servings);

  int GetIngredientLineCount() const;
  // Each line has a text, an amount and a unit, like an ingredient line of a menu.
  AFXPtrLock<RZMenuItem> GetIngredientLine(int i);
  AFXPtrLock<RZMenuItem> AddIngredientLine(int i);
};
