// The cost of committing one changed day of the calendar, whatever the calendar's size.
// Compare with SqliteUpsertBaseline, a bare upsert of the same bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/CalendarOnDisk.h"

namespace {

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
