#pragma once
// What a service works on, whatever the plug-in handed it: the meals of a selection (days,
// meals, menu lines, meal plans), of a document (a menu, a plan, the calendar) or of a span
// of calendar days, each with the lines taken from it, and the recipes handed over alone.
// Selections are read through the host's object-sort interfaces, as any host service reads
// them.
#include <map>
#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZRecipe.h"

struct RZCollectedMeal {
  long date = -1;    // the calendar day's date; -1 for a meal that is not a calendar day's
  int planDay = -1;  // the position of the day in its meal plan; -1 when not in a plan
  AFXPtrLock<RZMenu> menu;
  // The lines taken: every line of the meal, or those selected.
  std::vector<AFXPtrLock<RZMenuItem>> lines;
};

class RZMealCollection {
 public:
  // The meals of a selection or a document; an unknown kind of subject gives nothing.
  void AddSubject(RZObject* subject);
  // The calendar's days from `from` to `to` (dates, both included), in order.
  void AddCalendarDays(RZCalendar& calendar, long from, long to);
  void AddObject(RZRTCObject* object);

  const std::vector<RZCollectedMeal>& GetMeals() const { return meals_; }
  const std::vector<AFXPtrLock<RZRecipe>>& GetRecipes() const { return recipes_; }
  // Whether there is nothing to work on: no line and no recipe.
  bool IsEmpty() const;

  // The recipe of a recipe line, opened once per collection; null when it does not resolve.
  RZRecipe* FindRecipe(const RZMenuItem& line);

 private:
  void AddDay(RZDay& day);
  void AddMenu(RZMenu& menu);
  // A new meal of `menu`, without lines, placed in its day.
  RZCollectedMeal& StartMeal(RZMenu& menu);
  void AddLine(RZMenuItem& line);

  std::vector<RZCollectedMeal> meals_;
  std::vector<AFXPtrLock<RZRecipe>> recipes_;
  std::map<std::string, AFXPtrLock<RZRecipe>> opened_;
};
