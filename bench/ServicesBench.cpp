// The host's services on a planned calendar: the shopping list of four weeks (goal: under
// 5 ms) and the iCalendar export, which must grow linearly with the days (compare /365 with
// /3650).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/services/RZCalendarExport.h"
#include "app/services/RZMealCollection.h"
#include "app/services/RZShoppingListBuilder.h"
#include "bench/CalendarOnDisk.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZRecipe.h"

namespace {

// Both the meals' lines and the stored recipes are numbered below this, "Recette 0" to "Recette
// 13", so a line names a recipe that the constructor makes.
constexpr int kRecipes = 14;
constexpr int kLinesPerMeal = 8;
const char* const kIngredients[] = {"farine", "lait", "œufs", "beurre", "sucre", "tomates", "oignons", "riz",
                                    "huile d'olive", "ail", "carottes", "poulet", "crème", "sel", "persil"};
// Runs parallel to kIngredients, entry for entry: "lait" at index 1 is measured in "cl". An
// ingredient added above needs its unit at the same index here, since kIngredientCount is taken
// from the first array alone and bounds the reads of both.
const char* const kUnits[] = {"g", "cl", "", "g", "g", "", "", "kg", "c. à soupe", "gousses", "", "g", "ml", "", ""};
constexpr int kIngredientCount = sizeof kIngredients / sizeof kIngredients[0];

// Eight lines a meal, half of them recipes "Recette N", half ingredients.
void FillWithEightLines(RZMenu& meal, int d, int course) {
  // Servings run from 2 to 5: day 3, course 2 gives 2 + 5 % 4 = 3.
  meal.SetServings(2 + (d + course) % 4);
  meal.SetTime(course * 3 * 3600);
  for (int i = 0; i < kLinesPerMeal; ++i) {
    AFXPtrLock<RZMenuItem> item = meal.AddItem(-1);
    if (i % 2 == 0) {
      const std::string name = "Recette " + std::to_string((d * 3 + course + i) % kRecipes);
      item->SetType(kRecipeLine);
      item->SetText(name);
      item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, name));
    } else {
      const int which = (d + i) % kIngredientCount;
      item->SetType(kIngredientLine);
      item->SetText(kIngredients[which]);
      item->SetUnit(kUnits[which]);
      item->SetAmount(static_cast<float>(i));
    }
  }
}

// A calendar of `days` days of three meals of eight lines, with the recipes they name in
// the same store (stored, not held: each run opens them).
class PlannedCalendar : public CalendarOnDisk {
 public:
  explicit PlannedCalendar(int days) : CalendarOnDisk(days, FillWithEightLines) {
    // Both benchmarks test Get() again and skip themselves when there is no calendar.
    if (!Get()) {
      return;
    }
    for (int r = 0; r < kRecipes; ++r) {
      // The name must be spelled as in FillWithEightLines, whose references find the recipe by
      // kind and name.
      AFXPtrLock<RZRTCObject> made =
          RZObjectFactory::Instance().CreateDoc(kRecipe, "Recette " + std::to_string(r), "Mes recettes", 1);
      auto* recipe = dynamic_cast<RZRecipe*>(made.Get());
      recipe->SetTitle("Recette " + std::to_string(r));
      recipe->SetServings(4);
      for (int i = 0; i < kLinesPerMeal; ++i) {
        AFXPtrLock<RZMenuItem> line = recipe->AddIngredientLine(-1);
        const int which = (r + i) % kIngredientCount;
        line->SetText(kIngredients[which]);
        line->SetUnit(kUnits[which]);
        line->SetAmount(static_cast<float>(10 + i));
      }
      recipe->Commit(0);
    }
  }
};

// The last day is part of the range: 7 days end 6 * 86400 = 518400 seconds after kFirstDay.
long LastDay(int days) { return kFirstDay + (days - 1) * 86400L; }

void ShoppingList(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  PlannedCalendar calendar(days);
  if (!calendar.Get()) {
    state.SkipWithError("cannot make the calendar");
    return;
  }
  for (auto _ : state) {
    // The collection and the list are made anew in each iteration, so the figure covers gathering
    // the meals as well as adding them up; making the calendar stays outside the timed loop.
    RZMealCollection meals;
    meals.AddCalendarDays(*calendar.Get(), kFirstDay, LastDay(days));
    RZShoppingList list;
    RZShoppingListBuilder::AddMeals(meals, list);
    benchmark::DoNotOptimize(list.GetLines());
  }
}
BENCHMARK(ShoppingList)->Arg(7)->Arg(28)->Unit(benchmark::kMillisecond);

void IcsExport(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  PlannedCalendar calendar(days);
  if (!calendar.Get()) {
    state.SkipWithError("cannot make the calendar");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(RZCalendarExport::Write(*calendar.Get(), kFirstDay, LastDay(days), kFirstDay));
  }
  // Gives the linear fit asked for at registration its N, the number of days.
  state.SetComplexityN(days);
}
BENCHMARK(IcsExport)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
