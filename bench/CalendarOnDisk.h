#pragma once
// A calendar for the benchmarks: `days` days from a Monday, each with three meals of a few
// items, committed in a fresh store of its own that goes with it.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "host/model/RZCalendar.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"

inline constexpr long kFirstDay = 1780272000;  // Monday 1 June 2026, midnight

// What a benchmark puts into the meal of course `course` on day `d` (0 for the first day);
// the meal already has its course and title.
using MealFiller = std::function<void(RZMenu& meal, int d, int course)>;

inline void FillWithThreeItems(RZMenu& meal, int, int) {
  for (int i = 0; i < 3; ++i) meal.AddItem(-1)->SetText("une recette de saison");
}

// A calendar of `days` days, each with breakfast, lunch and dinner filled by `fill`, in a
// fresh store that stays attached to the object factory while the calendar lives.
class CalendarOnDisk {
 public:
  explicit CalendarOnDisk(int days, const MealFiller& fill = FillWithThreeItems)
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
        fill(*meal, d, course);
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
