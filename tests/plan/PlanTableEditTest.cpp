// Editing the meal-plan table in place, as a person does: a meal's time (with the ways a
// time can be typed), the text of an item and of a new-item row, and where the editor may go.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/grid/AFXCellEditor.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

using PlanTableEditTest = PlanTableTest;

// One way of typing a time and the seconds since midnight the meal should then hold. A 12:30
// entry, for example, is stored as 12 * 3600 + 30 * 60 = 45000.
struct TimeCase {
  const char* name;
  std::string typed;
  long stored;  // the meal's time afterwards; kUnchanged: as it was
};
// GoogleTest prints a failing parameter through this operator, so the name appears instead of a
// dump of the struct.
std::ostream& operator<<(std::ostream& out, const TimeCase& c) { return out << c.name; }

constexpr long kStart = 7200;  // 2:00AM
// This must differ from -1, which is a real result here: the meal holds -1 once its time has been
// emptied.
constexpr long kUnchanged = -2;

class PlanTableTimeTest : public PlanTableTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(PlanTableTimeTest, TypingAMealsTimeStoresWhatItMeans) {
  const TimeCase& c = GetParam();
  ShowPlan({{{4, {"Salade"}}}});
  AFXPtrLock<RZMenu> meal = plan_->GetDay(0)->GetMenu(0);
  // The start time goes straight into the meal, so the rows are filled again before the click for
  // the editor to open on 2:00AM. No case expects 7200 as a new time, so a refused entry cannot be
  // mistaken for a stored one.
  meal->SetTime(kStart);
  table_->FillRows();
  AFXRobot robot;
  robot.Click(table_, At(2, kTime));
  ASSERT_EQ(table_->GetEditorCell(), AFXCell(2, kTime));
  EXPECT_EQ(table_->GetCellEditor()->GetText(), "2:00AM") << "the editor shows the time as the table does";
  // Selecting the whole text and deleting it leaves an empty editor, so the typed text replaces
  // 2:00AM instead of joining it. The empty case types nothing more and commits that emptiness.
  table_->GetCellEditor()->SetSel(0, -1);
  robot.Key(VK_BACK);
  if (c.typed.size() > 100) {
    // A text that long arrives in one paste, not key by key.
    table_->GetCellEditor()->ReplaceSel(c.typed);
    // This case expects the old time, which would also be the outcome if the text had never
    // reached the editor. The check rules that out before Return is pressed.
    ASSERT_TRUE(table_->GetCellEditor()->GetModify());
  } else if (!c.typed.empty()) {
    robot.Type(c.typed);
  }
  robot.Key(VK_RETURN);
  const long expected = c.stored == kUnchanged ? kStart : c.stored;
  EXPECT_EQ(meal->GetTime(), expected);
  // The row keeps its own copy of the time, so both the meal and the row are checked after the
  // commit.
  EXPECT_EQ(table_->GetRow(2).dateOrTime, expected);
}

// Midnight and no time are kept apart: 000, 0000 and minuit store 0, while an emptied cell stores
// -1. Hour 25, minute 75 and plain words leave the start time alone.
INSTANTIATE_TEST_SUITE_P(
    Times, PlanTableTimeTest,
    ::testing::Values(TimeCase{"digits_1230", "1230", 45000}, TimeCase{"digits_0915", "0915", 33300},
                      TimeCase{"digits_000", "000", 0}, TimeCase{"digits_0000", "0000", 0},
                      TimeCase{"one_digit", "7", 25200}, TimeCase{"noon", "midi", 43200},
                      TimeCase{"noon_mixed_case", "MiDi", 43200}, TimeCase{"midnight", "minuit", 0},
                      TimeCase{"hours_and_minutes", "19h30", 70200}, TimeCase{"hour_25", "2500", kUnchanged},
                      TimeCase{"minute_75", "12:75", kUnchanged}, TimeCase{"words", "tôt", kUnchanged},
                      TimeCase{"empty_clears", "", -1},
                      TimeCase{"twenty_five_thousand_digits", std::string(25000, '9'), kUnchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlanTableEditTest, ATimeShowsAsTheTableDrawsIt) {
  ShowPlan({{{4, {}}}});
  AFXRobot robot;
  robot.Click(table_, At(2, kTime));
  robot.Type("1230");
  robot.Key(VK_RETURN);
  // Return has moved the editor on to the next editable cell, so the time cell is clicked again to
  // read back what was stored.
  robot.Click(table_, At(2, kTime));
  EXPECT_EQ(table_->GetCellEditor()->GetText(), "12:30PM");
}

TEST_F(PlanTableEditTest, TypingIntoANewItemRowAddsOneItemAtTheEndOfThatMeal) {
  // Rows: 1 day, 2 breakfast, 3 Pain, 4 new item, 5 dinner, 6 Soupe, 7 new item. Beurre turns row
  // 4 into an item row and pushes a fresh new-item row in at 5, ahead of dinner.
  ShowPlan({{{1, {"Pain"}}, {6, {"Soupe"}}}});
  AFXRobot robot;
  robot.Click(table_, At(4, kText));  // breakfast's new-item row
  robot.Type("Beurre");
  robot.Key(VK_RETURN);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "Beurre"}));
  EXPECT_EQ(ItemTexts(0, 1), (std::vector<std::string>{"Soupe"}));
  EXPECT_EQ(table_->GetRow(4).level, kMealItemRowLevel);
  EXPECT_EQ(table_->GetRow(5).level, kEmptyRowLevel) << "a new new-item row follows";
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItem(1)->GetType(), 'T') << "the kind settles to the default";
}

TEST_F(PlanTableEditTest, LeavingANewItemRowWithoutTextAddsNothing) {
  ShowPlan({{{1, {"Pain"}}}});
  // Comparing the encoded plan also catches an added item without text, which a look at the
  // visible texts could miss.
  const std::vector<std::uint8_t> before = PlanBytes();
  AFXRobot robot;
  robot.Click(table_, At(4, kText));
  robot.Key(VK_RETURN);
  robot.Click(table_, At(3, kText));
  EXPECT_EQ(PlanBytes(), before);
}

TEST_F(PlanTableEditTest, OnlyTimesOfMealsAndTextsOfItemsAreEditable) {
  ShowPlan({{{1, {"Pain"}}}});
  struct Case {
    AFXCell cell;
    bool editable;
  };
  // Rows: 1 day, 2 meal, 3 item, 4 new item. The day row offers no cell, the meal row only its
  // time, and the two item rows only their text.
  for (const Case& c :
       {Case{{1, kText}, false}, Case{{1, kTime}, false}, Case{{2, kTime}, true}, Case{{2, kText}, false},
        Case{{3, kText}, true}, Case{{3, kTime}, false}, Case{{3, kKind}, false}, Case{{4, kText}, true},
        Case{{4, kServings}, false}, Case{{2, kServings}, false}}) {
    EXPECT_EQ(table_->IsEditableCell(c.cell), c.editable) << c.cell.row << ", " << c.cell.col;
  }
}

TEST_F(PlanTableEditTest, TheEditorNeverOpensPastTheLastRow) {
  ShowPlan({{{1, {"Pain"}}}});
  ASSERT_EQ(table_->GetRowCount(), 4u);
  // GoToRow answers 1 when it opened the editor and 0 when it refused. Rows count from 1, so 0 and
  // 5 lie just outside the four rows.
  EXPECT_EQ(table_->GoToRow(0, true), 0);
  EXPECT_EQ(table_->GoToRow(5, true), 0) << "the row after the last has no meal to type into";
  EXPECT_FALSE(table_->GetEditorCell().IsSet());
  EXPECT_EQ(table_->GoToRow(4, true), 1);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(4, kText));
  EXPECT_EQ(table_->GoToRow(3, true), 1);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(3, kText));
  // Down from the last row goes nowhere.
  table_->GoToRow(4, true);
  table_->MoveEditorDown();
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(4, kText));
}

TEST_F(PlanTableEditTest, ReturnAndTabGoToTheNextEditableCell) {
  // Rows: 1 day, 2 breakfast, 3 Pain, 4 new item, 5 day 2, 6 dinner, 7 new item. Row 5 has nothing
  // to edit, so Tab jumps from 4 to 6 and Shift+Tab jumps back over it.
  ShowPlan({{{1, {"Pain"}}}, {{6, {}}}});
  AFXRobot robot;
  robot.Click(table_, At(2, kTime));
  robot.Key(VK_RETURN);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(3, kText));
  robot.Key(VK_TAB);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(4, kText));
  robot.Key(VK_TAB);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(6, kTime)) << "day 2's meal";
  robot.Key(VK_TAB, MK_SHIFT);
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(4, kText));
}

TEST_F(PlanTableEditTest, EditingAnItemTellsTheDocumentOnce) {
  ShowPlan({{{1, {"Pain"}}}});
  // The counter starts after the plan is shown, so it counts only notices caused by the edits
  // below.
  NoticeCounter counter(plan_);
  AFXRobot robot;
  robot.Click(table_, At(3, kText));
  robot.Type(" complet");
  robot.Key(VK_RETURN);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain complet"}));
  EXPECT_EQ(counter.notices, 1);
  // A new line gets its item, its text and its kind: still one edit.
  robot.Click(table_, At(4, kText));
  robot.Type("Beurre");
  robot.Key(VK_RETURN);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain complet", "Beurre"}));
  EXPECT_EQ(counter.notices, 2);
}

}  // namespace
