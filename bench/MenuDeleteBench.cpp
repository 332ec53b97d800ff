// Speed of deleting lines in the menu table: every line of a menu selected and deleted, up
// to the refilled table. One edit is one notice and one refill, so the cost must grow with
// the lines, not with their square.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/model/RZMenu.h"
#include "host/model/RZUndoRedo.h"
#include "host/ui/CWnd.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuTable.h"
#include "resources/RZMealsResources.h"

namespace {

// A window keeping the undo history, as the menu editor does.
class EditorWindow : public RZUndoRedo<CWnd> {
 public:
  EditorWindow() {
    CreateCommandLists();
    CreateEx(AFXCreateParams{"", "bench", WS_VISIBLE, CRect(0, 0, 400, 300), 0});
  }
  ~EditorWindow() override { DestroyWindow(); }
};

// A menu of state.range(0) text lines in a menu table; each iteration runs `remove` on the
// table, which removes every line, then (outside the timing) puts the lines back.
template <class Remove>
void DeleteEveryLine(benchmark::State& state, Remove remove) {
  const auto lines = static_cast<int>(state.range(0));
  RZResources::Instance().AddModuleFirst(&RZMealsResources::GetModule());
  {
    EditorWindow window;
    RZMenuTable* table = RZMenuTable::CreateTable(CRect(0, 0, 375, 280), &window, 200);
    AFXPtrLock<RZMenu> menu(new RZMenu());
    for (int i = 0; i < lines; ++i) {
      AFXPtrLock<RZMenuItem> item = menu->AddItem(-1);
      item->SetType('T');
      item->SetText("Ligne " + std::to_string(i + 1) + " du menu de la semaine");
    }
    const RTCPropertyList full = *menu->GetPropertyList();
    table->SetDocument(menu.Get());
    for (auto _ : state) {
      remove(*table, static_cast<unsigned>(lines));
      benchmark::DoNotOptimize(menu->GetItemCount());
      state.PauseTiming();
      window.FlushCommandLists();
      menu->EditPropertyList() = full;
      table->FillRows();
      state.ResumeTiming();
    }
    state.SetComplexityN(lines);
    table->SetDocument(nullptr);
  }
  RZResources::Instance().RemoveModule(&RZMealsResources::GetModule());
}

// Every line selected and deleted at once: one edit, one notice, one refill.
void MenuDeleteLines(benchmark::State& state) {
  DeleteEveryLine(state, [](RZMenuTable& table, unsigned lines) {
    for (unsigned row = 1; row <= lines; ++row) table.SelectRow(row, true);
    table.DeleteSelectedLines();
  });
}
BENCHMARK(MenuDeleteLines)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The baseline: the lines removed one row at a time, each removal a notice and a refill
// of its own, as a multi-line deletion used to be.
void MenuDeleteLinesOneByOne(benchmark::State& state) {
  DeleteEveryLine(state, [](RZMenuTable& table, unsigned lines) {
    for (unsigned row = lines; row >= 1; --row) table.RemoveRows(1, row);
  });
}
BENCHMARK(MenuDeleteLinesOneByOne)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
