#pragma once
// What the person chose in SetServings, and how it applies: a meal (or a stand-alone menu)
// gets the servings; when the recipe lines are to follow them, each item of the menu loses
// its own scale to serve and portion divisor. A day applies it to each of its meals.
#include <optional>

class CWnd;
class RZDay;
class RZMenu;

class RZServingsChoice {
 public:
  RZServingsChoice(int servings, bool resetRecipeScaling)
      : servings_(servings), resetRecipeScaling_(resetRecipeScaling) {}

  // Shows SetServings over `parent`; nothing when the person cancels.
  static std::optional<RZServingsChoice> Ask(CWnd* parent);

  int GetServings() const { return servings_; }
  bool ResetsRecipeScaling() const { return resetRecipeScaling_; }

  void ApplyTo(RZMenu& menu) const;
  void ApplyTo(RZDay& day) const;

 private:
  int servings_;
  bool resetRecipeScaling_;
};
