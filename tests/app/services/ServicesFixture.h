/*
 * Builds the documents the service tests work on through the same factory and setters the model
 * offers. A recipe is filled and committed to the store first; a meal then points to it by
 * document tag and name, so the recipe has to exist before the meal's line can be resolved.
 * Calendars, days and meals are changed in memory and not committed here.
 */
#pragma once
// A store with recipes and a calendar to plan in, for the tests of the host's services.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"
#include "host/ui/text/RZDateParts.h"
#include "tests/host/ui/dialogs/HostFixture.h"

// The whole of a file the services wrote.
inline std::string Slurp(const std::filesystem::path& path) {
  // Binary mode keeps line ends as written, so exact comparisons hold on Windows too. A file that
  // cannot be opened gives an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct RecipeLine {
  const char* name;
  float amount;
  const char* unit;
};

class ServicesFixture : public HostFixture {
 protected:
  // A stored recipe for `servings` with those lines.
  AFXPtrLock<RZRecipe> MakeRecipe(const std::string& title, int servings, const std::vector<RecipeLine>& lines) {
    // `made` stays in scope until the returned lock has been built on the same object.
    AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kRecipe, title, "Mes recettes", 1);
    auto* recipe = dynamic_cast<RZRecipe*>(made.Get());
    EXPECT_NE(recipe, nullptr) << title;
    recipe->SetTitle(title);
    recipe->SetServings(servings);
    for (const RecipeLine& line : lines) {
      AFXPtrLock<RZMenuItem> item = recipe->AddIngredientLine(-1);
      item->SetText(line.name);
      item->SetAmount(line.amount);
      item->SetUnit(line.unit);
    }
    EXPECT_EQ(recipe->Commit(0), 1);
    return AFXPtrLock<RZRecipe>(recipe);
  }

  AFXPtrLock<RZCalendar> MakeCalendar() {
    AFXPtrLock<RZRTCObject> made = RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "Calendrier", 1);
    return AFXPtrLock<RZCalendar>(dynamic_cast<RZCalendar*>(made.Get()));
  }

  // A meal of `course` on that day, for `servings`.
  static AFXPtrLock<RZMenu> AddMeal(RZCalendar& calendar, long date, int course, int servings,
                                    const std::string& title = std::string()) {
    AFXPtrLock<RZDay> day = calendar.GetDay(date);
    AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
    // Indexed by course number, so `course` must be 0 to 8; 4 gives " Déjeuner", with its leading
    // space.
    static const char* const kNames[] = {"Inconnu",  " Petit déjeuner", " Brunch",         " Collation",      " Déjeuner",
                                         " Goûter", " Dîner",          " En-cas du soir", " Boisson du soir"};
    meal->SetCourse(course, kNames[course]);
    meal->SetServings(servings);
    meal->SetTitle(title);
    return meal;
  }

  static void AddRecipeLine(RZMenu& meal, const RZRecipe& recipe, int scaleToServe = -1) {
    AFXPtrLock<RZMenuItem> item = meal.AddItem(-1);
    item->SetType('R');
    item->SetText(recipe.GetTitle());
    // The line holds a reference by name, not the recipe itself.
    item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, const_cast<RZRecipe&>(recipe).GetName()));
    // The default of -1, like 0, leaves the scale unset, and the meal's own servings then decide.
    if (scaleToServe > 0) {
      item->SetScaleToServe(scaleToServe);
    }
  }

  // With the defaults the quantity can stay inside the text, as in "2 gousses d'ail".
  static void AddIngredientLine(RZMenu& meal, const std::string& text, float amount = 0, const std::string& unit = "") {
    AFXPtrLock<RZMenuItem> item = meal.AddItem(-1);
    item->SetType('I');
    item->SetText(text);
    item->SetAmount(amount);
    item->SetUnit(unit);
  }

  static long Day(int year, int month, int day) { return RZMakeDate(year, month, day); }
};
