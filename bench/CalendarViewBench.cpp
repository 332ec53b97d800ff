// Speed of painting the month view: six weeks of days, each with three meals, against a grid
// of a hundred rows painting the same kind of display list (GridPaint/100).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/CalendarOnDisk.h"
#include "calendar/RZCalendarView.h"
#include "host/model/RZCalendarOwner.h"
#include "host/model/RZPreferences.h"
#include "host/ui/CWnd.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

// The window the month view sits in, owning the calendar it shows.
class MonthWindow : public CWnd, public RZCalendarOwner {
 public:
  explicit MonthWindow(RZCalendar* calendar) : calendar_(calendar) {
    CreateEx(AFXCreateParams{"", "bench", WS_VISIBLE, CRect(0, 0, 701, 486), 0});
  }
  ~MonthWindow() override { DestroyWindow(); }
  RZCalendar* GetCalendar() override { return calendar_; }

 private:
  RZCalendar* calendar_;
};

// Paints a month view 701 x 486 pixels whose 42 days all hold three meals.
void MonthViewPaint(benchmark::State& state) {
  RZPreferences::Instance().SetInteger(kPrefFirstWeekday, 1);
  CalendarOnDisk calendar(42);
  if (!calendar.Get()) {
    state.SkipWithError("cannot make the calendar");
    return;
  }
  MonthWindow window(calendar.Get());
  auto* view = window.CreateChild(std::make_unique<RZCalendarView>(),
                                  AFXCreateParams{"", "", WS_VISIBLE, CRect(0, 0, 701, 486), 9200});
  view->SetDisplayDate(kFirstDay);
  std::size_t ops = 0;
  for (auto _ : state) {
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*view);
    ops = list.Size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(MonthViewPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
