// The meal-plan table's line commands and its selection of whole rows: selecting a row
// takes the rows under it, commands act on a day once through its day row, deleting lines
// removes what they show (a plan keeping one day), clearing empties them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ui/AFXRobot.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

using PlanTableLinesTest = PlanTableTest;

// Rows: 1 day 1, 2 breakfast, 3 Pain, 4 Beurre, 5 new item, 6 dinner, 7 Soupe, 8 new item,
// 9 day 2, 10 lunch, 11 Salade, 12 new item, 13 day 3.
std::vector<DayOutline> ThreeDays() { return {{{1, {"Pain", "Beurre"}}, {6, {"Soupe"}}}, {{4, {"Salade"}}}, {}}; }

// Day 1 covers rows 1 to 8 and stops before day 2 at row 9. Unselecting row 1 at the end also
// clears rows 6 to 8, although they were selected through the dinner row.
TEST_F(PlanTableLinesTest, SelectingARowSelectsTheRowsUnderIt) {
  ShowPlan(ThreeDays());
  SelectRows({1});
  EXPECT_EQ(SelectedRows(), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8}));
  SelectRows({6});
  EXPECT_EQ(SelectedRows(), (std::vector<unsigned>{6, 7, 8}));
  table_->SelectRow(1, false);
  EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(PlanTableLinesTest, TheWalkOfSelectedRowsMeetsADayOnceThroughItsDayRow) {
  ShowPlan(ThreeDays());
  SelectRows({1, 11});
  std::vector<unsigned> walked;
  // The walk starts from an unset cell and each call moves it to the next row. Rows 2 to 8 are
  // passed over because row 1 stands for them, while row 11 is met itself, since its day row 9 is
  // not selected.
  for (AFXCell cell; table_->GetNextSelectedRow(cell);) walked.push_back(cell.row);
  EXPECT_EQ(walked, (std::vector<unsigned>{1, 11}));
}

TEST_F(PlanTableLinesTest, ClicksOnRowNumbersSelectPlainShiftAndCtrl) {
  ShowPlan(ThreeDays());
  AFXRobot robot;
  robot.Click(table_, At(3, kNumber));
  EXPECT_EQ(SelectedRows(), (std::vector<unsigned>{3}));
  EXPECT_EQ(table_->GetAnchor().row, 3u);
  // From an item of day 1 to an item of day 2: both rise to their days.
  robot.Click(table_, At(11, kNumber), MK_SHIFT);
  EXPECT_EQ(SelectedRows(), (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  robot.Click(table_, At(7, kNumber));
  // The range runs upwards, from Soupe in row 7 to Beurre in row 4. The items belong to different
  // meals of one day, so both ends rise to their meals, rows 2 and 6, and not to the day.
  robot.Click(table_, At(4, kNumber), MK_SHIFT);
  EXPECT_EQ(SelectedRows(), (std::vector<unsigned>{2, 3, 4, 5, 6, 7, 8})) << "two meals of one day";
  robot.Click(table_, At(13, kNumber), MK_CONTROL);
  EXPECT_EQ(table_->GetAnchor().row, 13u);
  robot.Click(table_, At(13, kNumber), MK_CONTROL);
  // The row just toggled off cannot remain the anchor, so the anchor falls back to row 2, the top
  // of what is still selected.
  EXPECT_EQ(table_->GetAnchor().row, 2u) << "toggled off: the first selected row";
  EXPECT_EQ(SelectedRows(), (std::vector<unsigned>{2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(PlanTableLinesTest, DraggingOverRowsSelectsWholeRowsRaisedToOneLevel) {
  ShowPlan(ThreeDays());
  // From breakfast's bread to dinner's soup: both meals, with everything under them.
  DragMouse(table_, At(3, kText), {At(5, kText), At(7, kText)});
  EXPECT_EQ(SelectedRows(), (std::vector<unsigned>{2, 3, 4, 5, 6, 7, 8}));
  // The mouse stayed in the text column, so a selected servings cell shows that whole rows were
  // taken.
  for (unsigned row = 2; row <= 8; ++row) EXPECT_TRUE(table_->CellIsSelected(AFXCell(row, kServings))) << row;
  EXPECT_FALSE(table_->GetEditorCell().IsSet()) << "selecting ends the editing";
}

TEST_F(PlanTableLinesTest, ClickingATextCellUnselectsAndEdits) {
  ShowPlan(ThreeDays());
  SelectRows({9});
  AFXRobot robot;
  robot.Click(table_, At(3, kText));
  EXPECT_TRUE(SelectedRows().empty());
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(3, kText));
}

TEST_F(PlanTableLinesTest, DeletingADayRowRemovesTheDayWithItsMealsOnce) {
  ShowPlan(ThreeDays());
  SelectRows({9});
  table_->DeleteSelectedLines();
  EXPECT_EQ(plan_->GetLastDay(), 2);
  EXPECT_EQ(window_->days.GetCount(), 2u);
  // Day 3 has no meals, so a count of 0 at index 1 shows that it took the place of day 2.
  EXPECT_EQ(plan_->GetDay(1)->GetMenuCount(), 0) << "day 3 moved up, day 1 kept";
  EXPECT_EQ(table_->GetRow(9).text, "Jour 2 sur 2");
  // The row numbers have shifted, so a selection or caret that was kept could point at a line the
  // user never chose.
  EXPECT_FALSE(table_->AnyCellSelected());
  EXPECT_FALSE(table_->GetCaretCell().IsSet());
}

TEST_F(PlanTableLinesTest, DeletingEveryDayRowLeavesOneDay) {
  ShowPlan(ThreeDays());
  // These are the day rows of the whole plan. A plan must keep one day, so the first survives with
  // its meals.
  SelectRows({1, 9, 13});
  table_->DeleteSelectedLines();
  EXPECT_EQ(plan_->GetLastDay(), 1);
  EXPECT_EQ(RowTexts().front(), "Jour 1 sur 1");
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "Beurre"})) << "the first day stays";
}

TEST_F(PlanTableLinesTest, DeletingMealAndItemRowsRemovesThemFromTheirParents) {
  ShowPlan(ThreeDays());
  // One item, one whole meal and one item of another day go in a single command. Day 2's lunch
  // stays in the plan as a meal without items.
  SelectRows({3, 6, 11});
  table_->DeleteSelectedLines();
  EXPECT_EQ(plan_->GetDay(0)->GetMenuCount(), 1);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Beurre"}));
  EXPECT_TRUE(ItemTexts(1, 0).empty());
}

TEST_F(PlanTableLinesTest, DeletingIsNotOfferedFromANewItemRow) {
  ShowPlan(ThreeDays());
  // A new-item row has no item behind it yet, so there is nothing to delete or clear.
  SelectRows({5});
  EXPECT_FALSE(table_->CanActOnSelection(nullptr));
  SelectRows({4});
  EXPECT_TRUE(table_->CanActOnSelection(nullptr));
  table_->UnselectAllCells();
  EXPECT_FALSE(table_->CanActOnSelection(nullptr));
}

TEST_F(PlanTableLinesTest, ClearingEmptiesItemsAndMealHeadersAndLeavesDays) {
  ShowPlan(ThreeDays());
  AFXPtrLock<RZMenu> dinner = plan_->GetDay(0)->GetMenu(1);
  dinner->SetTime(70200);
  dinner->SetNotes("Tôt");
  // One row of each level: an item, a meal and a day. The item keeps its place and loses its text
  // and kind, while the meal loses its servings, notes and time.
  SelectRows({3, 6, 9});
  table_->ClearSelectedLines();
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"", "Beurre"}));
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItem(0)->GetType(), 0);
  EXPECT_EQ(dinner->GetServings(), 0);
  EXPECT_EQ(dinner->GetNotes(), "");
  EXPECT_EQ(dinner->GetTime(), -1);
  // The rows under a selected row are acted on through it: a meal keeps its items, a day
  // its meals.
  EXPECT_EQ(ItemTexts(0, 1), (std::vector<std::string>{"Soupe"}));
  EXPECT_EQ(ItemTexts(1, 0), (std::vector<std::string>{"Salade"}));
}

TEST_F(PlanTableLinesTest, InsertingALineGoesBeforeTheItemOrAtTheMealsEnd) {
  ShowPlan(ThreeDays());
  table_->SetCaretCell(AFXCell(4, kText));
  // The blank line goes in at row 4 and moves Beurre to row 5, so each later row number rises by
  // one.
  table_->InsertLineAtCell();
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "", "Beurre"}));
  table_->SetCaretCell(AFXCell(9, kText));  // now dinner's new-item row
  table_->InsertLineAtCell();
  EXPECT_EQ(ItemTexts(0, 1), (std::vector<std::string>{"Soupe", ""}));
  const std::vector<std::uint8_t> before = PlanBytes();
  table_->SetCaretCell(AFXCell(1, kText));
  table_->InsertLineAtCell();
  EXPECT_EQ(PlanBytes(), before) << "a day row takes no line";
}

TEST_F(PlanTableLinesTest, EveryEditIsOneNoticeAndOneRefillWhateverTheRows) {
  ShowPlan(ThreeDays());
  // Clearing comes first on purpose: it leaves the emptied items in place, so the same row numbers
  // still name the same lines when the deleting round selects them.
  for (auto command : {&RZListTable::ClearSelectedLines, &RZListTable::DeleteSelectedLines}) {
    SelectRows({3, 4, 7, 11});
    NoticeCounter counter(plan_);
    (table_->*command)();
    EXPECT_EQ(counter.notices, 1);
  }
}

TEST_F(PlanTableLinesTest, TheCurrentDayIsTheDayOfTheCaretRow) {
  ShowPlan(ThreeDays());
  struct Case {
    unsigned row;
    unsigned day;
  };
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 0}, Case{5, 0}, Case{9, 1}, Case{11, 1}, Case{13, 2}}) {
    table_->SetCaretCell(AFXCell(c.row, kText));
    // The pointers are compared, so the table must return the plan's own day object and not an
    // equal copy.
    EXPECT_EQ(table_->GetCurrentDay().Get(), plan_->GetDay(c.day).Get()) << c.row;
  }
  table_->SetCaretCell(AFXCell());
  EXPECT_FALSE(table_->GetCurrentDay());
}

TEST_F(PlanTableLinesTest, NutritionCommandsChangeTheCaretIngredientOnly) {
  ShowPlan(ThreeDays());
  // The kind is changed directly on the item, so the rows are filled again for the table to see an
  // ingredient in row 3.
  plan_->GetDay(0)->GetMenu(0)->GetItem(0)->SetType('I');
  table_->FillRows();
  table_->SetCaretCell(AFXCell(4, kText));  // a text line
  table_->RemoveNutritionFunction();
  // A command that changes nothing must leave no undo step, or the user would later undo without
  // seeing any effect.
  EXPECT_FALSE(window_->CanUndo());
  table_->SetCaretCell(AFXCell(3, kText));
  table_->RemoveNutritionFunction();
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItem(0)->GetIngredientLink(), kNutritionRemoved);
  EXPECT_EQ(window_->GetUndoLabel(), "Supprimer la fonction Nutrition");
  table_->RemoveNutritionFunction();
  // One undo is enough to empty the history, although the command ran twice. It also takes back
  // the removed mark, so the reset that follows finds nothing to do.
  window_->PerformUndo();
  EXPECT_FALSE(window_->CanUndo()) << "removing it again recorded nothing";
  table_->ResetNutritionFunction();
  EXPECT_FALSE(window_->CanUndo()) << "no link to reset";
}

}  // namespace
