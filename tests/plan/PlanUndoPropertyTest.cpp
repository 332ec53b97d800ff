// Whatever edits a person makes to a plan (inserting, deleting and clearing lines, typing
// texts and times, changing kinds, deleting days), undoing all of them gives back the
// plan's first bytes exactly, and redoing all of them its last.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "host/ui/AFXRobot.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

class PlanUndoPropertyTest : public PlanTableTest, public ::testing::WithParamInterface<unsigned> {
 protected:
  // A row of one of the levels, chosen at random; 0 when the table has none.
  unsigned RandomRow(std::mt19937& random, std::initializer_list<std::int32_t> levels) {
    std::vector<unsigned> candidates;
    for (unsigned row = 1; row <= table_->GetRowCount(); ++row) {
      for (std::int32_t level : levels) {
        if (table_->GetRow(row).level == level) candidates.push_back(row);
      }
    }
    if (candidates.empty()) return 0;
    return candidates[std::uniform_int_distribution<std::size_t>(0, candidates.size() - 1)(random)];
  }

  void SelectRandomRows(std::mt19937& random, std::initializer_list<std::int32_t> levels) {
    table_->UnselectAllCells();
    const int count = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < count; ++i) {
      if (const unsigned row = RandomRow(random, levels)) table_->SelectRow(row, true);
    }
  }

  void Type(unsigned row, unsigned col, const std::string& text) {
    table_->MoveEditor(AFXCell(row, col), true);
    AFXRobot robot;
    robot.Type(text);
    table_->CloseEditor();
  }

  void RandomEdit(std::mt19937& random) {
    static const char* const kTexts[] = {"Pain", "Sel", "Tarte aux pommes", "", "Café"};
    static const char* const kTimes[] = {"1230", "midi", "7", "", "2500"};
    constexpr std::int32_t kItem = kMealItemRowLevel;
    constexpr std::int32_t kNewItem = kEmptyRowLevel;
    switch (std::uniform_int_distribution<int>(0, 6)(random)) {
      case 0:
        if (const unsigned row = RandomRow(random, {kItem, kNewItem})) {
          table_->SetCaretCell(AFXCell(row, kText));
          table_->InsertLineAtCell();
        }
        break;
      case 1:
        SelectRandomRows(random, {kMealRowLevel, kItem});
        table_->DeleteSelectedLines();
        break;
      case 2:
        SelectRandomRows(random, {kDayRowLevel, kMealRowLevel, kItem});
        table_->ClearSelectedLines();
        break;
      case 3:
        if (const unsigned row = RandomRow(random, {kItem, kNewItem})) {
          Type(row, kText, kTexts[std::uniform_int_distribution<int>(0, 4)(random)]);
        }
        break;
      case 4:
        if (const unsigned row = RandomRow(random, {kMealRowLevel})) {
          Type(row, kTime, kTimes[std::uniform_int_distribution<int>(0, 4)(random)]);
        }
        break;
      case 5:
        // Between kinds whose change asks nothing.
        if (const unsigned row = RandomRow(random, {kItem})) {
          const char kind = table_->GetRow(row).kind[0];
          if (kind == 0 || kind == 'S' || kind == 'T') {
            table_->SetCaretCell(AFXCell(row, kText));
            table_->ChangeRowProperty(kind == 'S' ? 'T' : 'S');
            table_->CloseEditor();
          }
        }
        break;
      default:
        SelectRandomRows(random, {kDayRowLevel, kItem});
        table_->DeleteSelectedLines();
        break;
    }
  }
};

TEST_P(PlanUndoPropertyTest, UndoingAllGivesTheFirstBytesAndRedoingAllTheLast) {
  ShowPlan({{{1, {"Pain", "Beurre"}}, {6, {"Soupe"}}}, {{4, {"Salade"}}}, {}, {{6, {"Gratin", "Fromage"}}}});
  std::mt19937 random(GetParam());
  const std::vector<std::uint8_t> first = PlanBytes();
  // After every edit the whole history is walked back and forth, so that a step which
  // replays badly shows at the edit that made it.
  for (int i = 0; i < 25; ++i) {
    RandomEdit(random);
    const std::vector<std::uint8_t> last = PlanBytes();
    int steps = 0;
    while (window_->CanUndo()) {
      ASSERT_TRUE(window_->PerformUndo());
      ++steps;
    }
    ASSERT_EQ(PlanBytes(), first) << "edit " << i << ", after undoing " << steps << " steps";
    ASSERT_EQ(window_->days.GetCount(), static_cast<unsigned>(plan_->GetLastDay()));
    while (window_->CanRedo()) ASSERT_TRUE(window_->PerformRedo());
    ASSERT_EQ(PlanBytes(), last) << "edit " << i << ", after redoing";
    ASSERT_EQ(window_->days.GetCount(), static_cast<unsigned>(plan_->GetLastDay()));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PlanUndoPropertyTest, ::testing::Range(1u, 21u));

}  // namespace
