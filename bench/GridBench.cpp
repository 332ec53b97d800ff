// Speed of painting a grid: the cost must come from the rows that show, not from the rows
// the table holds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/ui/CWnd.h"
#include "host/ui/grid/AFXEditTableControl.h"
#include "host/ui/paint/AFXWindowPainter.h"

namespace {

// An editable table of three columns whose middle column holds a line of text per row.
class TextTable : public AFXEditTableControl {
 public:
  std::vector<std::string> lines;

  std::optional<std::string> GetCellData(const AFXCell& cell) const override {
    if (!IsValidCell(cell)) return std::nullopt;
    return cell.col == 2 ? lines[cell.row - 1] : std::to_string(cell.row);
  }
};

// Paints a table of state.range(0) rows, scrolled to its middle, with the same visible
// area (400 x 300 pixels) whatever the row count, into a display list.
void GridPaint(benchmark::State& state) {
  const auto rows = static_cast<unsigned>(state.range(0));
  CWnd frame;
  frame.CreateEx(AFXCreateParams{"", "bench", WS_VISIBLE, CRect(0, 0, 400, 300), 0});
  auto* table =
      frame.CreateChild(std::make_unique<TextTable>(), AFXCreateParams{"", "", WS_VISIBLE, CRect(0, 0, 400, 300), 1});
  for (unsigned r = 1; r <= rows; ++r) table->lines.push_back("Ligne " + std::to_string(r) + " du menu de la semaine");
  table->SetTableSize(rows, 3);
  table->SetColWidth(1, 40);
  table->SetColWidth(2, 300);
  table->SetColWidth(3, 60);
  table->AdjustVScrollRange();
  table->SetVScrollPos(table->GetVScrollRange() / 2);
  std::size_t ops = 0;
  for (auto _ : state) {
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*table);
    ops = list.Size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["ops"] = static_cast<double>(ops);
  frame.DestroyWindow();
}
BENCHMARK(GridPaint)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
