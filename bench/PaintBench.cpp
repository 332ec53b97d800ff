// Speed of painting: the demonstration dialog (some twenty controls with texts, frames and
// lists) drawn into a display list, as every repaint of a window does.
#include <benchmark/benchmark.h>

#include "app/DemoDialog.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

void DialogPaint(benchmark::State& state) {
  AFXWindowPainter::Install();
  DemoDialog dialog;
  if (!dialog.Create()) {
    state.SkipWithError("the demonstration dialog could not be created");
    return;
  }
  std::size_t ops = 0;
  for (auto _ : state) {
    const AFXDisplayList list = dialog.Paint();
    ops = list.Size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["ops_per_paint"] = static_cast<double>(ops);
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(ops));
}
BENCHMARK(DialogPaint);

}  // namespace
