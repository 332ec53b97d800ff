// Speed of opening the Meals window as the host program does (goal: under 100 ms): the store
// opened, the plug-in loaded and registered, the first stored menu opened in the Meals view
// of a new main window, and the window's first paint, on a store of 200 menus, 20 meal plans
// and a year of calendar days from today. The store is made once; each run opens it afresh,
// so nothing stays loaded between runs but the plug-in's code (the library stays mapped
// once loaded, as it does in the program).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/RZMealsHost.h"
#include "app/services/RZHostCalendar.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZClock.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

constexpr int kMenus = 200;
constexpr int kPlans = 20;
constexpr int kPlanDays = 7;
constexpr int kCalendarDays = 365;
constexpr int kLinesPerMenu = 6;
constexpr int kLinesPerMeal = 3;
constexpr long kDay = 86400;
const int kCourses[] = {1, 4, 6};

template <class T>
AFXPtrLock<T> CreateTitled(RTCTag kind, const std::string& name) {
  AFXPtrLock<T> document(dynamic_cast<T*>(
      RZObjectFactory::Instance().CreateDoc(kind, name, "", RZWorldMap::Instance().GetFileDefaultCollectionId(kind)).Get()));
  if (document) document->SetTitle(name);
  return document;
}

void FillMenu(RZMenu& menu, int lines) {
  for (int i = 0; i < lines; ++i) {
    AFXPtrLock<RZMenuItem> item = menu.AddItem(-1);
    item->SetType(kTextLine);
    item->SetText("une recette de saison " + std::to_string(i + 1));
  }
}

// A day's breakfast, lunch and dinner.
void FillDay(RZDay& day) {
  for (int course : kCourses) {
    AFXPtrLock<RZMenu> meal = day.AddMenu(-1);
    meal->SetCourse(course, "repas");
    meal->SetTitle("repas");
    FillMenu(*meal, kLinesPerMeal);
  }
}

// The store the runs open: made and committed once, closed before the first run, removed
// with the folder at the end. Empty path when it could not be made.
class MealsStore {
 public:
  MealsStore() : folder_(std::filesystem::temp_directory_path() / ("meals-bench-window-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(folder_);
    std::unique_ptr<RZStore> store;
    if (!RZStore::Open((folder_ / "meals.db").string(), store).ok()) return;
    RZObjectFactory::Instance().AttachStore(store.get());
    const bool made = Fill();
    RZObjectFactory::Instance().AttachStore(nullptr);
    if (made) path_ = (folder_ / "meals.db").string();
  }
  ~MealsStore() { std::filesystem::remove_all(folder_); }
  MealsStore(const MealsStore&) = delete;
  MealsStore& operator=(const MealsStore&) = delete;

  const std::string& GetPath() const { return path_; }

 private:
  static bool Fill() {
    for (int m = 0; m < kMenus; ++m) {
      AFXPtrLock<RZMenu> menu = CreateTitled<RZMenu>(kMenuTag, "Menu " + std::to_string(m + 1));
      if (!menu) return false;
      FillMenu(*menu, kLinesPerMenu);
      if (menu->Commit(0) == 0) return false;
    }
    for (int p = 0; p < kPlans; ++p) {
      AFXPtrLock<RZPlanner> plan = CreateTitled<RZPlanner>(kMealplanTag, "Planification " + std::to_string(p + 1));
      if (!plan) return false;
      for (int d = 0; d < kPlanDays; ++d) FillDay(*plan->InsertDay(-1));
      if (plan->Commit(0) == 0) return false;
    }
    // From today, so that closing the window purges none of them.
    AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
    if (!calendar) return false;
    const long today = RZClock::Instance().Today();
    for (int d = 0; d < kCalendarDays; ++d) FillDay(*calendar->GetDay(today + d * kDay));
    return calendar->Commit(0) != 0;
  }

  std::filesystem::path folder_;
  std::string path_;
};

void MealsWindowOpen(benchmark::State& state) {
  const MealsStore store;
  if (store.GetPath().empty()) {
    state.SkipWithError("cannot make the store");
    return;
  }
  AFXWindowPainter& painter = AFXWindowPainter::Install();
  RZHostOptions options;
  options.storePath = store.GetPath();
  options.pluginPath = MEALS_PLUGIN_PATH;
  for (auto _ : state) {
    auto host = std::make_unique<RZMealsHost>();
    RTCStatus status = host->Start(options);
    // The program opens the first stored menu.
    const std::vector<std::string> menus = RZWorldMap::Instance().GetDocNames(kMenuTag);
    if (status.ok() && menus.size() != kMenus) status = RTCStatus::Error("the store lost menus");
    if (status.ok()) status = host->OpenView(kMenuTag, menus.front());
    if (!status.ok()) {
      state.SkipWithError(status.message().c_str());
      return;
    }
    // The posted messages, the command states and the first paint.
    AFXEventQueue::Instance().RunUntilIdle();
    if (painter.GetLastPaint(*host->GetMainFrame()) == nullptr) {
      state.SkipWithError("the main window was not painted");
      return;
    }
    // Closing the window and the store is not part of the figure.
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(MealsWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
