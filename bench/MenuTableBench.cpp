// What an edit of a menu costs, against what it must cost at least. A typed edit of one line
// goes through the menu, its notice, the table's refill and a paint of the table
// (`MenuTableEdit`); walking the menu's property list and copying the text of every item is
// the least any refill does (`MenuWalkBaseline`). The others time the undo snapshots of a
// menu, a line inserted and undone through the table, the opening of a long menu in the menu
// editor, and the painting of a line of very long text against a line of ordinary length.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "host/model/RZMenu.h"
#include "host/model/RZTags.h"
#include "host/model/RZUndoRedo.h"
#include "host/rtc/RTCPropertyList.h"
#include "host/ui/CWnd.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZMenuSnapshot.h"
#include "menu/RZMenuTable.h"
#include "menu/RZMenuView.h"
#include "menu/RZSharedMemFile.h"
#include "resources/RZMealsResources.h"

namespace {

// The plug-in's resources (the table's row menu, the editor's dialog) in the chain while a
// benchmark runs.
class PluginResources {
 public:
  PluginResources() { RZResources::Instance().AddModuleFirst(&RZMealsResources::GetModule()); }
  ~PluginResources() { RZResources::Instance().RemoveModule(&RZMealsResources::GetModule()); }
  PluginResources(const PluginResources&) = delete;
  PluginResources& operator=(const PluginResources&) = delete;
};

// A top-level window that keeps the undo history of the tables inside it.
class HostWindow : public RZUndoRedo<CWnd> {
 public:
  explicit HostWindow(const CRect& rect) {
    CreateEx(AFXCreateParams{"", "bench", WS_VISIBLE, rect, 0});
    CreateCommandLists();
  }
  ~HostWindow() override { DestroyWindow(); }
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;
};

// A menu of `count` items of every kind, with texts of a few words such as people type.
AFXPtrLock<RZMenu> MakeMenu(int count) {
  AFXPtrLock<RZMenu> menu(new RZMenu());
  menu->SetTitle("Menu de la semaine");
  menu->SetServings(6);
  static constexpr char kKinds[] = {'I', 'R', 'T', 'S'};
  RTCPropertyList& list = menu->EditPropertyList();
  for (int i = 0; i < count; ++i) {
    RTCPropertyList& item = list.Append(kMenuItem, i).MakeList();
    item.SetInteger(kItemTypeTag, 0, kKinds[i % 4]);
    item.SetText(kTextTag, 0, "Farine de blé T55 tamisée, ligne " + std::to_string(i + 1));
  }
  menu->Changed();
  return menu;
}

// A menu table in a window of the menu editor's size, showing `menu`.
struct TableInWindow {
  explicit TableInWindow(RZMenu* menu)
      : host(CRect(0, 0, 500, 420)), table(RZMenuTable::CreateTable(CRect(0, 0, 375, 400), &host, 200)) {
    if (table != nullptr) table->SetDocument(menu);
  }
  ~TableInWindow() {
    if (table != nullptr) table->SetDocument(nullptr);
  }

  PluginResources resources;
  HostWindow host;
  RZMenuTable* table;
};

// One typed line committed into the third row of a menu of state.range(0) items, the refill
// it causes and the paint of the table.
void MenuTableEdit(benchmark::State& state) {
  AFXWindowPainter::Install();
  const AFXPtrLock<RZMenu> menu = MakeMenu(static_cast<int>(state.range(0)));
  TableInWindow window(menu);
  if (window.table == nullptr) {
    state.SkipWithError("the menu table could not be created");
    return;
  }
  const AFXCell cell(3, RZMenuTable::kTextCol);
  const std::string texts[2] = {"Sucre roux en poudre, 120 g", "Beurre doux demi-sel, 80 g"};
  std::size_t ops = 0;
  int turn = 0;
  for (auto _ : state) {
    window.table->SetCellData(cell, texts[turn]);
    turn = 1 - turn;
    const AFXDisplayList painted = AFXWindowPainter::Snapshot(*window.table);
    ops = painted.Size();
    benchmark::DoNotOptimize(ops);
  }
  if (menu->GetItem(2)->GetText() != texts[1 - turn]) state.SkipWithError("the edit did not reach the menu");
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(MenuTableEdit)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor of a refill: every item of the menu's property list visited and its text copied.
void MenuWalkBaseline(benchmark::State& state) {
  const AFXPtrLock<RZMenu> menu = MakeMenu(static_cast<int>(state.range(0)));
  const RTCPropertyList& list = *menu->GetPropertyList();
  for (auto _ : state) {
    std::size_t characters = 0;
    for (const auto& [key, data] : list.GetEntries()) {
      const RTCPropertyList* item = key.tag == kMenuItem ? data.GetList() : nullptr;
      if (item == nullptr) continue;
      const std::string text = item->GetText(kTextTag, 0);
      characters += text.size();
      benchmark::DoNotOptimize(text.data());
    }
    benchmark::DoNotOptimize(characters);
  }
}
BENCHMARK(MenuWalkBaseline)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The undo record of a table command: the whole menu written to a snapshot and restored from
// it. Between rounds every item is read again, as the table's refill after a restore does, so
// that each write starts from a list in memory rather than from bytes kept as they came.
void MenuSnapshotRoundTrip(benchmark::State& state) {
  const AFXPtrLock<RZMenu> menu = MakeMenu(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    RZSharedMemFile written;
    if (!RZMenuSnapshot::Write(*menu, written).ok()) {
      state.SkipWithError("the snapshot could not be written");
      break;
    }
    AFXGlobalBlock block = written.Detach();
    {
      RZSharedMemFile file(block.Get());
      if (!RZMenuSnapshot::Read(*menu, file).ok()) {
        state.SkipWithError("the snapshot could not be restored");
        break;
      }
    }
    state.PauseTiming();
    block.Reset();
    for (int i = 0; i < menu->GetItemCount(); ++i) benchmark::DoNotOptimize(menu->GetItem(i)->GetText());
    state.ResumeTiming();
  }
  if (menu->GetItemCount() != state.range(0)) state.SkipWithError("the restored menu lost items");
}
BENCHMARK(MenuSnapshotRoundTrip)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A line inserted in a menu of state.range(0) items through the table's command, then undone
// from the window's undo list: two snapshots, the restore and the refills.
void MenuInsertUndo(benchmark::State& state) {
  const AFXPtrLock<RZMenu> menu = MakeMenu(static_cast<int>(state.range(0)));
  TableInWindow window(menu);
  if (window.table == nullptr) {
    state.SkipWithError("the menu table could not be created");
    return;
  }
  for (auto _ : state) {
    window.table->SetCaretCell(AFXCell(5, RZMenuTable::kTextCol));
    window.table->InsertLineAtCell();
    if (!window.host.PerformUndo()) {
      state.SkipWithError("the inserted line could not be undone");
      break;
    }
  }
  if (menu->GetItemCount() != state.range(0)) state.SkipWithError("the undo did not take the line back");
}
BENCHMARK(MenuInsertUndo)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A menu editor made for a menu of state.range(0) items, shown and painted once.
void MenuOpen(benchmark::State& state) {
  AFXWindowPainter::Install();
  const PluginResources resources;
  const AFXPtrLock<RZMenu> menu = MakeMenu(static_cast<int>(state.range(0)));
  HostWindow host(CRect(0, 0, 900, 600));
  for (auto _ : state) {
    auto* view = host.CreateChild(std::make_unique<RZMenuView>(&host),
                                  AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 600), 501});
    if (view == nullptr) {
      state.SkipWithError("the menu editor could not be created");
      break;
    }
    view->SetMenu(menu);
    const AFXDisplayList painted = AFXWindowPainter::Snapshot(*view);
    benchmark::DoNotOptimize(painted.Size());
    state.PauseTiming();
    view->DestroyWindow();
    state.ResumeTiming();
  }
}
BENCHMARK(MenuOpen)->Arg(10000)->Unit(benchmark::kMillisecond);

// A table whose first line holds state.range(0) characters of words and which shows that
// line, painted: the cost must come from what shows, not from the length of the text.
void LongTextPaint(benchmark::State& state) {
  AFXWindowPainter::Install();
  const AFXPtrLock<RZMenu> menu = MakeMenu(20);
  std::string text;
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += "farine beurre sucre oeufs lait ";
  text.resize(static_cast<std::size_t>(state.range(0)));
  menu->GetItem(0)->SetText(text);
  TableInWindow window(menu);
  if (window.table == nullptr) {
    state.SkipWithError("the menu table could not be created");
    return;
  }
  std::size_t ops = 0;
  for (auto _ : state) {
    const AFXDisplayList painted = AFXWindowPainter::Snapshot(*window.table);
    ops = painted.Size();
    benchmark::DoNotOptimize(ops);
  }
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(LongTextPaint)->Arg(100)->Arg(25000)->Unit(benchmark::kMicrosecond);

}  // namespace
