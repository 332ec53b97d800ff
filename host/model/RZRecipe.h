#pragma once
// A recipe of the user's cookbooks: its title, what it yields and for how many servings, its
// ingredient lines and steps, its times, where its picture and its source are found, and
// what a serving holds (nutrition, cost).
#include <optional>
#include <string>
#include <vector>

#include "host/model/RZMenuItem.h"
#include "host/model/RZNutrient.h"
#include "host/model/RZRTCObject.h"

class RZRecipe : public RZRTCObject {
 public:
  RZRecipe();

  std::string GetTitle() const;
  void SetTitle(const std::string& title);
  // The number of servings the quantities are written for (0: unknown).
  int GetServings() const;
  void SetServings(int servings);
  // What the recipe makes, as written ("1 tarte de 24 cm"); empty when only servings are known.
  std::string GetYieldText() const;
  void SetYieldText(const std::string& text);

  int GetIngredientLineCount() const;
  // Each line has a text (the ingredient's name), an amount and a unit, like an ingredient
  // line of a menu.
  AFXPtrLock<RZMenuItem> GetIngredientLine(int i);
  AFXPtrLock<RZMenuItem> AddIngredientLine(int i);

  // The steps, in order. A step may be the heading of the steps after it.
  std::vector<std::string> GetSteps() const;
  void SetSteps(const std::vector<std::string>& steps);

  // Times in seconds; -1 when not stated.
  long GetPrepTime() const;
  void SetPrepTime(long seconds);
  long GetCookTime() const;
  void SetCookTime(long seconds);
  long GetTotalTime() const;
  void SetTotalTime(long seconds);

  // Addresses of the recipe's picture and of the page it comes from; empty when unknown.
  std::string GetImageLink() const;
  void SetImageLink(const std::string& link);
  std::string GetSourceLink() const;
  void SetSourceLink(const std::string& link);

  // What one serving holds, in the nutrient's unit; nothing when the recipe does not say.
  std::optional<double> GetNutrient(RZNutrient nutrient) const;
  void SetNutrient(RZNutrient nutrient, double amount);
  // What the whole recipe costs to make, in euros; nothing when unknown.
  std::optional<double> GetCost() const;
  void SetCost(double euros);
};
