// The host's services on a planned calendar: the shopping list of four weeks (goal: under
// 5 ms) and the iCalendar export, which must grow linearly with the days (compare /365 with
// /3650).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/services/RZCalendarExport.h"
#include "app/services/RZMealCollection.h"
#include "app/services/RZShoppingListBuilder.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZRecipe.h"
#include "host/model/RZTags.h"

namespace {

constexpr long kFirstDay = 1780272000;  // a midnight in 2026
constexpr int kRecipes = 14;
constexpr int kLinesPerMeal = 8;
const char* const kIngredients[] = {"farine", "lait", "œufs", "beurre", "sucre", "tomates", "oignons", "riz",
                                    "huile d'olive", "ail", "carottes", "poulet", "crème", "sel", "persil"};
const char* const kUnits[] = {"g", "cl", "", "g", "g", "", "", "kg", "c. à soupe", "gousses", "", "g", "ml", "", ""};
constexpr int kIngredientCount = sizeof kIngredients / sizeof kIngredients[0];

// A store with recipes and a calendar of `days` days of three meals, each of eight lines,
// half of them recipes (the recipes are stored, not held: each run opens them).
class PlannedCalendar {
 public:
  explicit PlannedCalendar(int days)
      : folder_(std::filesystem::temp_directory_path() /
                ("meals-bench-services-" + std::to_string(getpid()) + "-" + std::to_string(days))) {
    std::filesystem::remove_all(folder_);
    if (!RZStore::Open((folder_ / "meals.db").string(), store_).ok()) {
      return;
    }
    RZObjectFactory& factory = RZObjectFactory::Instance();
    factory.AttachStore(store_.get());
    for (int r = 0; r < kRecipes; ++r) {
      AFXPtrLock<RZRTCObject> made = factory.CreateDoc(kRecipe, "Recette " + std::to_string(r), "Mes recettes", 1);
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
    calendar_ = dynamic_cast<RZCalendar*>(factory.CreateDoc(kCalendarTag, "Calendrier", "Calendrier", 1).Get());
    for (int d = 0; d < days; ++d) {
      AFXPtrLock<RZDay> day = calendar_->GetDay(kFirstDay + d * 86400L);
      for (int course : {1, 4, 6}) {
        AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
        meal->SetCourse(course, "repas");
        meal->SetTitle("repas");
        meal->SetServings(2 + (d + course) % 4);
        meal->SetTime(course * 3 * 3600);
        for (int i = 0; i < kLinesPerMeal; ++i) {
          AFXPtrLock<RZMenuItem> item = meal->AddItem(-1);
          if (i % 2 == 0) {
            const std::string name = "Recette " + std::to_string((d * 3 + course + i) % kRecipes);
            item->SetType('R');
            item->SetText(name);
            item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, name));
          } else {
            const int which = (d + i) % kIngredientCount;
            item->SetType('I');
            item->SetText(kIngredients[which]);
            item->SetUnit(kUnits[which]);
            item->SetAmount(static_cast<float>(i));
          }
        }
      }
    }
    calendar_->Commit(0);
  }
  ~PlannedCalendar() {
    calendar_ = nullptr;
    RZObjectFactory::Instance().AttachStore(nullptr);
    store_.reset();
    std::filesystem::remove_all(folder_);
  }
  RZCalendar* Get() { return calendar_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<RZStore> store_;
  AFXPtrLock<RZCalendar> calendar_;
};

long LastDay(int days) { return kFirstDay + (days - 1) * 86400L; }

void ShoppingList(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  PlannedCalendar calendar(days);
  if (!calendar.Get()) {
    state.SkipWithError("cannot make the calendar");
    return;
  }
  for (auto _ : state) {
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
  state.SetComplexityN(days);
}
BENCHMARK(IcsExport)->Arg(365)->Arg(3650)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
