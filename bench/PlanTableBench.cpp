// Speed of an edit in the meal-plan table: typing into one item of a plan of N rows, through
// the undo step, the change notice, the refill of every row and the painting of the
// window; against walking the same plan's property lists and copying their texts, which
// any refill has to do at least.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "host/model/RZPlanner.h"
#include "host/model/RZUndoRedo.h"
#include "host/ui/CWnd.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "plan/RZListTable.h"
#include "plan/RZListTableOwner.h"

namespace {

// Each day: its row, then three meals of a row, eight items and a new-item row each.
constexpr unsigned kMealsPerDay = 3;
constexpr unsigned kItemsPerMeal = 8;
constexpr unsigned kRowsPerDay = 1 + kMealsPerDay * (kItemsPerMeal + 2);

// A plan whose table has exactly `rows` rows (the last meal takes what is left over).
AFXPtrLock<RZPlanner> MakePlan(unsigned rows) {
  AFXPtrLock<RZPlanner> plan(new RZPlanner());
  const unsigned days = std::max(rows / kRowsPerDay, 1u);
  const unsigned extra = rows > days * kRowsPerDay ? rows - days * kRowsPerDay : 0;
  for (unsigned d = 0; d < days; ++d) {
    AFXPtrLock<RZDay> day = plan->InsertDay(-1);
    for (unsigned m = 0; m < kMealsPerDay; ++m) {
      AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
      meal->SetCourse(static_cast<int>(1 + 3 * m), "");
      meal->SetServings(4);
      const bool last = d + 1 == days && m + 1 == kMealsPerDay;
      for (unsigned i = 0; i < kItemsPerMeal + (last ? extra : 0); ++i) {
        AFXPtrLock<RZMenuItem> item = meal->AddItem(-1);
        item->SetType('T');
        item->SetText("Ligne " + std::to_string(i) + " du repas");
      }
    }
  }
  return plan;
}

class PlanWindow : public RZUndoRedo<CWnd>, public RZListTableOwner {
 public:
  PlanWindow() {
    CreateEx(AFXCreateParams{"", "bench", WS_VISIBLE, CRect(0, 0, 520, 420), 0});
    CreateCommandLists();
  }
  RZShownDays& GetShownDays() override { return days; }
  RZShownDays days;
};

void PlanTableEdit(benchmark::State& state) {
  const auto rows = static_cast<unsigned>(state.range(0));
  AFXPtrLock<RZPlanner> plan = MakePlan(rows);
  PlanWindow window;
  window.days.FollowPlan(*plan);
  RZListTable* table = RZListTable::Create(CRect(0, 0, 500, 400), &window, 1);
  table->SetDocument(plan.Get());
  if (table->GetRowCount() != rows) state.SkipWithError("the plan does not have the rows asked for");
  // The middle item of the middle day, scrolled into view.
  const AFXCell cell((rows / kRowsPerDay / 2) * kRowsPerDay + 3, RZListTable::kTextCol);
  table->MoveEditor(cell, true);
  AFXCellEditor* editor = table->GetCellEditor();
  std::size_t ops = 0;
  bool flip = false;
  for (auto _ : state) {
    editor->SetText((flip = !flip) ? "Pain complet" : "Pain de campagne");
    editor->SetModify(true);
    table->UpdateEditorCell();
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*table);
    ops = list.Size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["ops"] = static_cast<double>(ops);
  window.DestroyWindow();
}
BENCHMARK(PlanTableEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void PlanWalkBaseline(benchmark::State& state) {
  const auto rows = static_cast<unsigned>(state.range(0));
  AFXPtrLock<RZPlanner> plan = MakePlan(rows);
  std::vector<std::string> texts;
  for (auto _ : state) {
    texts.clear();
    for (unsigned d = 0; d < static_cast<unsigned>(plan->GetLastDay()); ++d) {
      AFXPtrLock<RZDay> day = plan->GetDay(d);
      for (int m = 0; m < day->GetMenuCount(); ++m) {
        AFXPtrLock<RZMenu> meal = day->GetMenu(m);
        texts.push_back(meal->GetTitle());
        for (int i = 0; i < meal->GetItemCount(); ++i) texts.push_back(meal->GetItem(i)->GetText());
      }
    }
    benchmark::DoNotOptimize(texts.data());
  }
  state.counters["texts"] = static_cast<double>(texts.size());
}
BENCHMARK(PlanWalkBaseline)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
