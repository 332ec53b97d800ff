// The meal-plan table's undo steps: each command is one step with its label; undoing and
// redoing it put the plan back exactly, byte for byte; days come back in their order; and a
// step acts only on the plan it was recorded for.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/resources/RZResources.h"
#include "menu/RZSharedMemFile.h"
#include "plan/RZDaySnapshotWriter.h"
#include "plan/RZMealplanDayEditUndo.h"
#include "plan/RZMealplanDayInsertDeleteUndo.h"
#include "resources/ServingsDialogIds.h"
#include "resources/TableResources.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

// Rows: 1 day 1, 2 breakfast, 3 Pain, 4 Sel, 5 new item, 6 day 2, 7 lunch, 8 Salade,
// 9 new item, 10 day 3, 11 day 4.
std::vector<DayOutline> FourDays() { return {{{1, {"Pain", "Sel"}}}, {{4, {"Salade"}}}, {}, {}}; }

// The command runs once on a fresh table. The label is what the window must offer as the undo text
// afterwards, and the name becomes the end of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct UndoCase {
  const char* name;
  std::string label;
  // Runs the command on a table showing FourDays.
  std::function<void(RZListTable& table)> command;
};

// GoogleTest prints the parameter through this operator in its test listings and failures; without
// it the struct would show as raw bytes.
std::ostream& operator<<(std::ostream& out, const UndoCase& c) { return out << c.name; }

class PlanTableUndoCaseTest : public PlanTableTest, public ::testing::WithParamInterface<UndoCase> {
 protected:
  // These edits go straight to the plan and not through a table command, so they must leave no
  // undo step: the test expects an empty history after one undo. "Sel" gets an ingredient link to
  // give the two nutrition commands on row 4 something to change. FillRows comes last so that the
  // rows match the edited item.
  void SetUp() override {
    PlanTableTest::SetUp();
    ShowPlan(FourDays());
    plan_->GetDay(0)->GetMenu(0)->GetItem(1)->SetType('I');
    plan_->GetDay(0)->GetMenu(0)->GetItem(1)->SetIngredientLink(3);
    table_->FillRows();
  }
};

// Clears the old selection first, because SelectRow with true adds to what is already selected.
// Row numbers start at 1 and follow the list given at FourDays.
void Select(RZListTable& table, std::initializer_list<unsigned> rows) {
  table.UnselectAllCells();
  for (unsigned row : rows) table.SelectRow(row, true);
}

// Selects the row by its number and drags it onto the text cell of the drop row: a move.
void DragRow(RZListTable& table, unsigned row, unsigned dropRow) {
  // Gives the middle of a cell in the table's own coordinates. The check is an EXPECT because the
  // lambda returns a point, and a GoogleTest ASSERT can stand only in a function returning void.
  const auto at = [&](unsigned r, unsigned col) {
    CRect rect;
    EXPECT_TRUE(table.GetLocalCellRect(AFXCell(r, col), rect));
    return rect.CenterPoint();
  };
  AFXRobot robot;
  robot.Click(&table, at(row, RZListTable::kNumberCol));
  // The path and the drop are laid down before DragFrom starts the drag, which then follows them.
  // Verify at the end fails the test if the expected drag never took place.
  robot.ExpectDrag().MoveTo(&table, at(dropRow, RZListTable::kTextCol)).Drop();
  robot.DragFrom(&table, at(row, RZListTable::kNumberCol));
  robot.Verify();
}

// Takes the plan's bytes before and after the command, then goes back, forward and back again. The
// second undo matters because a redo could spoil the recorded state and still give the right bytes
// itself.
TEST_P(PlanTableUndoCaseTest, UndoAndRedoPutTheWholePlanBackByteForByte) {
  const UndoCase& c = GetParam();
  const std::vector<std::uint8_t> before = PlanBytes();
  c.command(*table_);
  const std::vector<std::uint8_t> after = PlanBytes();
  // Guards the comparisons below: if the command did nothing, both states would be equal and undo
  // and redo would pass without restoring anything.
  ASSERT_NE(after, before) << "the command changed the plan";
  EXPECT_EQ(window_->GetUndoLabel(), c.label);
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before);
  // The window keeps its own list of shown days, so a day that undo puts back into the plan must
  // return to that list too, or the counts part.
  EXPECT_EQ(window_->days.GetCount(), static_cast<unsigned>(plan_->GetLastDay()));
  ASSERT_TRUE(window_->PerformRedo());
  EXPECT_EQ(PlanBytes(), after);
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before) << "undo then redo then undo gives the same bytes as before";
  EXPECT_FALSE(window_->CanUndo()) << "one command, one step";
}

// Row numbers are those of FourDays. Among the drags, 3 to 8 takes Pain to the Salade row of day
// 2, 2 to 10 takes the breakfast to day 3, which has no meal, and 4 to 3 reorders two items of one
// meal. A move both removes and inserts, yet it must still count as one step.
INSTANTIATE_TEST_SUITE_P(Commands, PlanTableUndoCaseTest,
                         ::testing::Values(UndoCase{"insert_line", "Insérer une ligne",
                                                    [](RZListTable& t) {
                                                      t.SetCaretCell(AFXCell(4, RZListTable::kTextCol));
                                                      t.InsertLineAtCell();
                                                    }},
                                           UndoCase{"delete_caret_line", "Supprimer les lignes",
                                                    [](RZListTable& t) {
                                                      // This deletes by the caret with nothing selected,
                                                      // and it has its own label, "Supprimer les lignes",
                                                      // whereas the selection commands below use
                                                      // "Supprimer lignes".
                                                      t.SetCaretCell(AFXCell(3, RZListTable::kTextCol));
                                                      t.DeleteCaretLine();
                                                    }},
                                           UndoCase{"delete_items_of_two_days", "Supprimer lignes",
                                                    [](RZListTable& t) {
                                                      // Pain is in day 1 and Salade in day 2, so the
                                                      // single step has to restore two days.
                                                      Select(t, {3, 8});
                                                      t.DeleteSelectedLines();
                                                    }},
                                           UndoCase{"delete_a_meal", "Supprimer lignes",
                                                    [](RZListTable& t) {
                                                      // Row 7 is the lunch of day 2. Its item on row 8 is
                                                      // not selected, but undo must bring Salade back
                                                      // along with the meal.
                                                      Select(t, {7});
                                                      t.DeleteSelectedLines();
                                                    }},
                                           UndoCase{"delete_days_2_and_3", "Supprimer lignes",
                                                    [](RZListTable& t) {
                                                      Select(t, {6, 10});
                                                      t.DeleteSelectedLines();
                                                    }},
                                           UndoCase{"delete_a_day_and_lines_of_others", "Supprimer lignes",
                                                    [](RZListTable& t) {
                                                      // Mixes both sorts of change: Pain goes from day 1,
                                                      // which stays, while days 2 and 4 go entirely. One
                                                      // undo has to edit the first and insert the other
                                                      // two.
                                                      Select(t, {3, 6, 11});
                                                      t.DeleteSelectedLines();
                                                    }},
                                           UndoCase{"delete_the_first_day_and_a_line_after_it", "Supprimer lignes",
                                                    [](RZListTable& t) {
                                                      // Removing day 1 moves day 2 from index 1 to index
                                                      // 0, while Salade is deleted from that same day.
                                                      // Undo must put the line back into the right day
                                                      // although its position changed within the step.
                                                      Select(t, {1, 8});
                                                      t.DeleteSelectedLines();
                                                    }},
                                           UndoCase{"clear_lines_of_two_days", "Effacer lignes",
                                                    [](RZListTable& t) {
                                                      Select(t, {2, 8});
                                                      t.ClearSelectedLines();
                                                    }},
                                           UndoCase{"change_property", "Modifier propriété",
                                                    [](RZListTable& t) {
                                                      t.SetCaretCell(AFXCell(3, RZListTable::kTextCol));
                                                      // The returned 1 confirms that the change was made;
                                                      // the bytes compared afterwards show that it can be
                                                      // taken back.
                                                      EXPECT_EQ(t.ChangeRowProperty('S'), 1);
                                                    }},
                                           UndoCase{"remove_nutrition_function", "Supprimer la fonction Nutrition",
                                                    [](RZListTable& t) {
                                                      t.SetCaretCell(AFXCell(4, RZListTable::kTextCol));
                                                      t.RemoveNutritionFunction();
                                                    }},
                                           UndoCase{"reset_nutrition_function", "Redéfinir la fonction Nutrition",
                                                    [](RZListTable& t) {
                                                      t.SetCaretCell(AFXCell(4, RZListTable::kTextCol));
                                                      t.ResetNutritionFunction();
                                                    }},
                                           UndoCase{"move_a_line_to_another_day", "Insérer éléments du menu",
                                                    [](RZListTable& t) { DragRow(t, 3, 8); }},
                                           UndoCase{"move_a_meal_to_another_day", "Insérer menus",
                                                    [](RZListTable& t) { DragRow(t, 2, 10); }},
                                           UndoCase{"move_a_line_within_its_meal", "Insérer éléments du menu",
                                                    [](RZListTable& t) { DragRow(t, 4, 3); }},
                                           UndoCase{"type_into_a_new_item_row", "Saisie",
                                                    [](RZListTable& t) {
                                                      // Row 5 is the new-item row of the breakfast, so the
                                                      // typing creates an item where none was stored.
                                                      // Closing the editor ends the entry before the
                                                      // caller reads the plan's bytes.
                                                      t.GoToRow(5, true);
                                                      AFXRobot robot;
                                                      robot.Type("Beurre");
                                                      t.CloseEditor();
                                                    }},
                                           UndoCase{"type_a_time", "Saisie",
                                                    [](RZListTable& t) {
                                                      // Row 7 is a meal row, and the time belongs to the
                                                      // meal and not to an item. The editor is closed here
                                                      // too, so that the entry is finished when the bytes
                                                      // are taken.
                                                      t.MoveEditor(AFXCell(7, RZListTable::kTimeCol), true);
                                                      AFXRobot robot;
                                                      robot.Type("1230");
                                                      t.CloseEditor();
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

using PlanTableUndoTest = PlanTableTest;

TEST_F(PlanTableUndoTest, DeletingEveryDayOfAThreeDayPlanUndoesToExactlyThreeDays) {
  ShowPlan({{{1, {"Pain"}}}, {{4, {"Salade"}}}, {{6, {"Soupe"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  // A day with one meal of one item takes four rows: day, meal, item and new item. The three days
  // therefore start at rows 1, 5 and 9.
  SelectRows({1, 5, 9});
  table_->DeleteSelectedLines();
  // A plan keeps one day even when every day is deleted. Undo must count on it: inserting all
  // three recorded days beside the kept one would give four.
  ASSERT_EQ(plan_->GetLastDay(), 1);
  const std::vector<std::uint8_t> after = PlanBytes();
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(plan_->GetLastDay(), 3) << "the kept day is not inserted again";
  EXPECT_EQ(PlanBytes(), before);
  EXPECT_EQ(window_->days.GetCount(), 3u);
  ASSERT_TRUE(window_->PerformRedo());
  EXPECT_EQ(plan_->GetLastDay(), 1);
  EXPECT_EQ(PlanBytes(), after);
}

TEST_F(PlanTableUndoTest, DeletedDaysComeBackInTheirOrder) {
  ShowPlan({{{1, {"Un"}}}, {{1, {"Deux"}}}, {{1, {"Trois"}}}, {{1, {"Quatre"}}}});
  SelectRows({5, 9});  // days 2 and 3
  table_->DeleteSelectedLines();
  ASSERT_EQ(plan_->GetLastDay(), 2);
  ASSERT_TRUE(window_->PerformUndo());
  std::vector<std::string> firsts;
  // The day's first item identifies it. Using at() makes a meal that came back empty throw instead
  // of reading past the end.
  for (unsigned d = 0; d < 4; ++d) firsts.push_back(ItemTexts(d, 0).at(0));
  EXPECT_EQ(firsts, (std::vector<std::string>{"Un", "Deux", "Trois", "Quatre"}));
}

TEST_F(PlanTableUndoTest, DaysAreReinsertedByPositionWhateverTheirRecordedOrder) {
  ShowPlan({{{1, {"Un"}}}, {{1, {"Deux"}}}, {{1, {"Trois"}}}, {{1, {"Quatre"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  // Days 2 and 3 recorded lowest first, then removed.
  RZSharedMemFile deleted;
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(1), deleted).ok());
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(2), deleted).ok());
  // The first block holds inserted days and the second deleted ones, so this command stands for a
  // deletion. It is built by hand, outside the window's history, to fix the order of the records,
  // and Detach passes the block on to it.
  RZMealplanDayInsertDeleteUndo command(*table_, AFXGlobalBlock(), deleted.Detach(), 9047);
  command.Redo();
  EXPECT_EQ(plan_->GetLastDay(), 2);
  // Shows that removal does not follow the recorded order blindly. Taking out index 1 and then
  // index 2 would remove Deux and Quatre and leave Trois here; removing the higher index first
  // leaves Quatre.
  EXPECT_EQ(ItemTexts(1, 0), (std::vector<std::string>{"Quatre"}));
  // Reinsertion needs the opposite order, lowest first. Putting Trois at 2 before Deux at 1 would
  // end as Un, Deux, Quatre, Trois.
  command.Undo();
  EXPECT_EQ(PlanBytes(), before);
}

TEST_F(PlanTableUndoTest, InsertedDaysAreRemovedExactly) {
  ShowPlan({{{1, {"Un"}}}, {{1, {"Deux"}}}, {{1, {"Trois"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  // A day inserted at position 1, as the insertion commands will record it.
  AFXPtrLock<RZDay> inserted = plan_->InsertDay(1);
  inserted->AddMenu(-1)->SetCourse(4, " Déjeuner");
  // The day was inserted directly into the plan, so the window's list is filled again to hold four
  // days before the counts below are compared.
  window_->ShowPlan(*plan_);
  RZSharedMemFile image;
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*inserted, image).ok());
  // The test lets go of its own reference to the day before Undo takes that day out of the plan.
  inserted = nullptr;
  const std::vector<std::uint8_t> after = PlanBytes();
  // Here the image goes in as the inserted block and the deleted one is empty. The day is already
  // in the plan, so the command counts as done and Undo comes first.
  RZMealplanDayInsertDeleteUndo command(*table_, image.Detach(), AFXGlobalBlock(), 9045);
  command.Undo();
  EXPECT_EQ(PlanBytes(), before) << "the days after it keep their contents";
  EXPECT_EQ(window_->days.GetCount(), 3u);
  command.Redo();
  EXPECT_EQ(PlanBytes(), after);
  EXPECT_EQ(window_->days.GetCount(), 4u);
}

TEST_F(PlanTableUndoTest, UndoIsNotOfferedWhileTheTableShowsAnotherPlan) {
  ShowPlan(FourDays(), "Plan A");
  // ShowPlan replaces plan_, so this reference keeps plan A at hand for the return below.
  const AFXPtrLock<RZPlanner> planA = plan_;
  SelectRows({3});
  table_->DeleteSelectedLines();
  const std::vector<std::uint8_t> aAfter = PlanBytes();
  ASSERT_TRUE(window_->CanUndo());

  ShowPlan({{{6, {"Soupe"}}}}, "Plan B");
  const std::vector<std::uint8_t> bBytes = PlanBytes();
  EXPECT_FALSE(window_->CanUndo()) << "disabled, not silently spent";
  EXPECT_FALSE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), bBytes) << "plan A's day never lands in plan B";

  table_->SetDocument(nullptr);
  EXPECT_FALSE(window_->CanUndo());

  // PlanBytes and ItemTexts read plan_, so it must point to plan A again before they are used. The
  // calls repeat what ShowPlan does, but with the existing plan in place of a new one.
  plan_ = planA;
  window_->ShowPlan(*plan_);
  table_->SetDocument(plan_);
  EXPECT_EQ(PlanBytes(), aAfter);
  ASSERT_TRUE(window_->CanUndo()) << "back on plan A the step is there";
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "Sel"}));
}

TEST_F(PlanTableUndoTest, TheServingsOfSelectedMealsAreOneStepOverTheirDays) {
  ShowPlan(FourDays());
  const std::vector<std::uint8_t> before = PlanBytes();
  SelectRows({2, 7});  // breakfast of day 1, lunch of day 2
  AFXRobot robot;
  // The answer is prepared before EditServings, which does not return until its dialog is closed.
  // The meals start with 4 servings, so 6 is a real change in both days.
  robot.ExpectDialog(kSetServingsDialog).Type(kSetServingsField, "6").Press(IDOK);
  ASSERT_EQ(table_->EditServings(), 1);
  robot.Verify();
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetServings(), 6);
  EXPECT_EQ(plan_->GetDay(1)->GetMenu(0)->GetServings(), 6);
  const std::vector<std::uint8_t> after = PlanBytes();
  EXPECT_EQ(window_->GetUndoLabel(), RZResources::Instance().LoadString(kStrSetServings));
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before);
  EXPECT_FALSE(window_->CanUndo()) << "both days in one step";
  ASSERT_TRUE(window_->PerformRedo());
  EXPECT_EQ(PlanBytes(), after);
}

TEST_F(PlanTableUndoTest, AStepWhoseTableWentCannotRun) {
  ShowPlan(FourDays());
  SelectRows({3});
  table_->DeleteSelectedLines();
  table_->DestroyWindow();
  // The pointer is cleared at once because the window it named is destroyed. The deletion itself
  // stays in the plan, as the last check shows.
  table_ = nullptr;
  EXPECT_FALSE(window_->CanUndo());
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Sel"}));
}

TEST_F(PlanTableUndoTest, UndoUnselectsTellsTheDocumentOnceAndNeverAsks) {
  ShowPlan(FourDays());
  SelectRows({1, 6});
  table_->DeleteSelectedLines();
  // Gives undo a selection to clear. The counter is made only after the deletion, so it counts the
  // notices of the undo alone.
  SelectRows({1});
  NoticeCounter counter(plan_);
  AFXRobot robot;  // any question would fail the test
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_FALSE(table_->AnyCellSelected());
  EXPECT_EQ(counter.notices, 1);
  EXPECT_EQ(table_->GetRow(6).text, "Jour 2 sur 4") << "the rows show the restored plan";
}

TEST_F(PlanTableUndoTest, AStepRecordsOnlyTheDaysItChanged) {
  ShowPlan(FourDays());
  // Clearing a day row changes nothing of that day; with an item of day 2 only day 2 changes.
  SelectRows({8});
  // The caret is moved before the blocks are counted, so that anything this allocates or frees
  // stays out of the difference.
  table_->SetCaretCell(AFXCell());
  const std::size_t live = AFXGlobalMemory::GetLiveBlockCount();
  table_->ClearSelectedLines();
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), live + 2) << "one before and one after block";
  // Changing nothing records nothing.
  SelectRows({10});
  table_->ClearSelectedLines();
  // The label alone proves little, since a second clearing step would carry the same one. The
  // proof is that the history is empty after a single undo.
  EXPECT_EQ(window_->GetUndoLabel(), "Effacer lignes");
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_FALSE(window_->CanUndo());
}

TEST_F(PlanTableUndoTest, ACommandFreesItsBlocks) {
  ShowPlan(FourDays());
  const std::size_t live = AFXGlobalMemory::GetLiveBlockCount();
  {
    RZSharedMemFile before;
    RZSharedMemFile after;
    ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(0), before).ok());
    ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(0), after).ok());
    // Detach hands both blocks to the command, so the two files no longer account for them. The
    // count is two higher while the command lives and must fall back when the scope ends.
    RZMealplanDayEditUndo command(*table_, before.Detach(), after.Detach(), 9041);
    EXPECT_EQ(command.GetLabel(), "Effacer lignes");
    EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), live + 2);
  }
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), live);
}

TEST_F(PlanTableUndoTest, EmptyBlocksRestoreNothingAndStillRefresh) {
  ShowPlan(FourDays());
  const std::vector<std::uint8_t> before = PlanBytes();
  RZMealplanDayInsertDeleteUndo command(*table_, AFXGlobalBlock(), AFXGlobalBlock(), 9047);
  for (bool undo : {true, false}) {
    // The selection and the counter are made anew for each pass, because the undo of the first
    // pass has already cleared the one and raised the other.
    SelectRows({3});
    NoticeCounter counter(plan_);
    undo ? command.Undo() : command.Redo();
    EXPECT_EQ(PlanBytes(), before);
    EXPECT_FALSE(table_->AnyCellSelected());
    EXPECT_EQ(counter.notices, 1);
  }
}

}  // namespace
