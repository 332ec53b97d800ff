// The cost of committing one changed day of the calendar, whatever the calendar's size.
// Compare with SqliteUpsertBaseline, a bare upsert of the same bytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/model/RZCalendar.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"

namespace {

constexpr long kFirstDay = 1780272000;  // a midnight in 2026

// A calendar of `days` days, each with three meals of a few items, in a fresh store.
class CalendarOnDisk {
 public:
  explicit CalendarOnDisk(int days)
      : folder_(std::filesystem::temp_directory_path() /
                ("meals-bench-calendar-" + std::to_string(getpid()) + "-" + std::to_string(days))) {
    std::filesystem::remove_all(folder_);
    if (!RZStore::Open((folder_ / "meals.db").string(), store_).ok()) {
      return;
    }
    RZObjectFactory::Instance().AttachStore(store_.get());
    calendar_ = dynamic_cast<RZCalendar*>(
        RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "Calendrier", 1).Get());
    for (int d = 0; d < days; ++d) {
      AFXPtrLock<RZDay> day = calendar_->GetDay(kFirstDay + d * 86400L);
      for (int course : {1, 4, 6}) {
        AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
        meal->SetCourse(course, "repas");
        meal->SetTitle("repas");
        for (int i = 0; i < 3; ++i) meal->AddItem(-1)->SetText("une recette de saison");
      }
    }
    calendar_->Commit(0);
  }
  ~CalendarOnDisk() {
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

void CommitCalendarDay(benchmark::State& state) {
  CalendarOnDisk calendar(static_cast<int>(state.range(0)));
  if (!calendar.Get()) {
    state.SkipWithError("cannot make the calendar");
    return;
  }
  AFXPtrLock<RZMenuItem> item = calendar.Get()->GetDay(kFirstDay + 86400L * (state.range(0) / 2))->GetMenu(1)->GetItem(0);
  long round = 0;
  for (auto _ : state) {
    item->SetAmount(static_cast<float>(++round));
    if (calendar.Get()->Commit(0) != 1) {
      state.SkipWithError("commit failed");
      break;
    }
  }
}
BENCHMARK(CommitCalendarDay)->Arg(365)->Arg(36500)->Unit(benchmark::kMicrosecond);

}  // namespace
