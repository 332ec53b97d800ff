// The meal-plan table's rows: what the fill builds from the window's days (titles, levels,
// colours), that showing a plan never changes it, how the cells are drawn, and the tooltips.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZDateFormat.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

using PlanTableRowsTest = PlanTableTest;

// A meal gives its own row, one per item and a new-item row, so the first day takes 5 rows and the
// two empty days one each, 7 in all. GetRow counts from 1; row 5 has no item yet, so its object is
// the meal.
TEST_F(PlanTableRowsTest, AThreeDayPlanShowsItsDaysMealsItemsAndNewItemRows) {
  ShowPlan({{{1, {"Pain", "Confiture"}}}, {}, {}});
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Jour 1 sur 3", " Petit déjeuner", "Pain", "Confiture", "",
                                                  "Jour 2 sur 3", "Jour 3 sur 3"}));
  EXPECT_EQ(RowLevels(), (std::vector<std::int32_t>{kDayRowLevel, kMealRowLevel, kMealItemRowLevel, kMealItemRowLevel,
                                                    kEmptyRowLevel, kDayRowLevel, kDayRowLevel}));
  EXPECT_EQ(table_->GetRow(5).object.Get(), plan_->GetDay(0)->GetMenu(0).Get()) << "the new-item row shows its meal";
}

// The new-item row belongs to the table and must stay out of the document. The meal of course 6
// starts without items and must still have 0 after two fills; equal bytes and the unset modified
// flag rule out other traces.
TEST_F(PlanTableRowsTest, FillingTwiceCreatesNoItemAndLeavesThePlanUnmodified) {
  ShowPlan({{{1, {"Pain"}}, {6, {}}}, {{4, {"Soupe"}}}});
  ASSERT_FALSE(plan_->IsModified());
  const std::vector<std::uint8_t> before = PlanBytes();
  table_->FillRows();
  table_->FillRows();
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItemCount(), 1);
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(1)->GetItemCount(), 0);
  EXPECT_EQ(plan_->GetDay(1)->GetMenu(0)->GetItemCount(), 1);
  EXPECT_EQ(PlanBytes(), before);
  EXPECT_FALSE(plan_->IsModified()) << "merely showing a plan asks no save question later";
}

// The checks sit at both ends of the range: 0 and 8 have a name, while 9 and -1 give no value at
// all, which is not the same as an empty name. The row of course 12 then shows an empty text.
TEST_F(PlanTableRowsTest, CourseNamesKeepTheirLeadingBlankAndUnknownNumbersGiveNone) {
  EXPECT_EQ(table_->GetCourseName(0), "Inconnu");
  EXPECT_EQ(table_->GetCourseName(1), " Petit déjeuner");
  EXPECT_EQ(table_->GetCourseName(8), " Boisson du soir");
  EXPECT_FALSE(table_->GetCourseName(9).has_value());
  EXPECT_FALSE(table_->GetCourseName(-1).has_value());
  // A meal of an unknown course number is still shown, without a name.
  ShowPlan({{{12, {"Thé"}}}});
  EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Jour 1 sur 1", "", "Thé", ""}));
}

// Item and new-item rows share one pair of colours, so row 4 repeats row 3. Day and meal rows take
// the heading font and items the display font; the expected fonts are read from the preferences,
// so the test doesn't depend on their values.
TEST_F(PlanTableRowsTest, EachLevelHasTheColoursOfAPlan) {
  ShowPlan({{{1, {"Pain"}}}});
  struct Case {
    unsigned row;
    COLORREF back;
    COLORREF selBack;
  };
  for (const Case& c : {Case{1, 0x024F85A3, 0x02365C70}, Case{2, 0x0293B7CB, 0x0245758F},
                        Case{3, 0x02E3ECF1, 0x02AEC9D8}, Case{4, 0x02E3ECF1, 0x02AEC9D8}}) {
    EXPECT_EQ(table_->GetRow(c.row).backColor, c.back) << c.row;
    EXPECT_EQ(table_->GetRow(c.row).selBackColor, c.selBack) << c.row;
  }
  EXPECT_EQ(table_->GetRow(1).textColor, 0x00000000u);
  EXPECT_EQ(table_->GetRow(1).font, CFont(RZPreferences::Instance().GetFont(kPrefHeadingFont)));
  EXPECT_EQ(table_->GetRow(2).font, CFont(RZPreferences::Instance().GetFont(kPrefHeadingFont)));
  EXPECT_EQ(table_->GetRow(3).font, CFont(RZPreferences::Instance().GetFont(kPrefDisplayFont)));
}

class PlanCalendarTest : public PlanTableTest {
 protected:
  static constexpr long kToday = 20000L * 86400;

  void SetUp() override {
    PlanTableTest::SetUp();
    // The clock stands one hour past midnight, so today is found only if the time of day is left
    // out of the comparison with a day's date. The offset of 0 keeps the day borders on multiples
    // of 86400.
    RZClock::Instance().SetSource([] { return kToday + 3600; });
    RZClock::Instance().SetTimeZoneOffset(0);
    calendar_ =
        dynamic_cast<RZCalendar*>(RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "", 1).Get());
    ASSERT_TRUE(calendar_);
    // Yesterday and today each get a meal without items and so show three rows: day, meal, new
    // item. Yesterday has rows 1 to 3, today rows 4 to 6.
    for (long date : {kToday - 86400, kToday}) {
      AFXPtrLock<RZDay> day = calendar_->GetDay(date);
      day->AddMenu(-1)->SetCourse(6, "");
      window_->days.Insert(-1, day.Get());
    }
    table_->SetDocument(calendar_);
  }
  void TearDown() override {
    table_ = nullptr;
    window_.reset();
    calendar_ = nullptr;
    // The clock is one shared instance, so its source is taken off again; otherwise later tests
    // would go on seeing kToday.
    RZClock::Instance().SetSource({});
    PlanTableTest::TearDown();
  }

  AFXPtrLock<RZCalendar> calendar_;
};

TEST_F(PlanCalendarTest, CalendarDaysAreDatedAndTodayIsRed) {
  ASSERT_EQ(table_->GetRowCount(), 6u);
  EXPECT_EQ(table_->GetRow(1).text, RZFormatDate(kToday - 86400, "%A, %d %B, %Y"));
  // 19999 days are 1727913600 seconds, below the 32-bit limit of 2147483647, so the cast loses
  // nothing.
  EXPECT_EQ(table_->GetRow(1).dateOrTime, static_cast<std::int32_t>(kToday - 86400));
  EXPECT_EQ(table_->GetRow(1).textColor, 0x00000000u);
  EXPECT_EQ(table_->GetRow(4).textColor, 0x000000FFu) << "today";
  EXPECT_EQ(table_->GetRow(4).backColor, 0x02D7C1B7u);
  EXPECT_EQ(table_->GetRow(5).backColor, 0x02EEE5E1u);
  EXPECT_EQ(table_->GetRow(6).selBackColor, 0x02D7C1B7u);
}

TEST_F(PlanCalendarTest, DeletingACalendarDayRowIsNotOffered) {
  SelectRows({1});
  EXPECT_FALSE(table_->CanActOnSelection(nullptr));
  SelectRows({2});
  EXPECT_TRUE(table_->CanActOnSelection(nullptr));
}

TEST_F(PlanCalendarTest, AnEditOfACalendarDayIsUndoneExactly) {
  const auto bytes = [this] { return RTCEncodeList(*calendar_->GetPropertyList()); };
  const std::vector<std::uint8_t> before = bytes();
  AFXRobot robot;
  robot.Click(table_, At(3, kText));  // yesterday's dinner's new-item row
  robot.Type("Soupe");
  robot.Key(VK_RETURN);
  ASSERT_EQ(calendar_->GetDay(kToday - 86400)->GetMenu(0)->GetItemCount(), 1);
  const std::vector<std::uint8_t> after = bytes();
  EXPECT_EQ(table_->GetEditorCell(), AFXCell(4, kText)) << "Return went on to the row after the new line";
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(bytes(), before);
  ASSERT_TRUE(window_->PerformRedo());
  EXPECT_EQ(bytes(), after);
}

TEST_F(PlanTableRowsTest, TheRowMenuChangesTheKindOfTheClickedLine) {
  ShowPlan({{{1, {"Pain"}}}});
  AFXRobot robot;
  robot.ChoosePopupItem(RZMenuPropTable::kSubtitleCommand);
  robot.RightClick(table_, At(3, kText));
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItem(0)->GetType(), 'S');
  EXPECT_EQ(window_->GetUndoLabel(), "Modifier propriété");
  ASSERT_FALSE(robot.GetPopups().empty());
  bool offersInsertLine = false;
  for (const AFXRobot::MenuItemSeen& item : robot.GetPopups().front().items) {
    offersInsertLine = offersInsertLine || item.id == RZListTableBase::kCmdInsertLine;
  }
  EXPECT_TRUE(offersInsertLine);
}

TEST_F(PlanTableRowsTest, APlanDayIsNeverRedEvenOnToday) {
  // With the clock at 0, a plan day whose date counted as 0 would pass for today, yet row 1 must
  // stay black.
  RZClock::Instance().SetSource([] { return 0L; });
  ShowPlan({{}});
  EXPECT_EQ(table_->GetRow(1).textColor, 0x00000000u);
  RZClock::Instance().SetSource({});
}

// What a cell's drawing wrote, by its text.
std::vector<std::string> TextsDrawnIn(RZListTable& table, const AFXCell& cell) {
  CRect rect;
  table.GetLocalCellRect(cell, rect);
  std::vector<std::string> texts;
  // The snapshot holds the drawing of the whole table. A text is credited to the cell that
  // contains the centre of its rectangle, so one that reaches a little over a border is still
  // found.
  const AFXDisplayList list = AFXWindowPainter::Snapshot(table);
  for (const AFXDisplayOp& op : list.Ops()) {
    if (op.kind == AFXOpKind::kText && rect.PtInRect(op.rect.CenterPoint())) texts.push_back(op.text);
  }
  return texts;
}

TEST_F(PlanTableRowsTest, MealRowsShowTimeAndServingsAndRecipeItemsTheirPortions) {
  ShowPlan({{{4, {"Salade", "Tarte"}}}});
  AFXPtrLock<RZMenu> meal = plan_->GetDay(0)->GetMenu(0);
  meal->SetTime(45000);
  meal->GetItem(1)->SetType('R');
  meal->GetItem(0)->SetType('I');
  // The meal was changed directly and not through the table, so the rows are filled again before
  // drawing. 45000 seconds are 12 hours (43200) and 30 minutes (1800), hence 12:30PM.
  table_->FillRows();
  EXPECT_EQ(TextsDrawnIn(*table_, AFXCell(2, kTime)), (std::vector<std::string>{"12:30PM"}));
  EXPECT_EQ(TextsDrawnIn(*table_, AFXCell(2, kServings)), (std::vector<std::string>{"4"}));
  EXPECT_EQ(TextsDrawnIn(*table_, AFXCell(4, kServings)), (std::vector<std::string>{"4"}))
      << "a recipe without divisor shows its meal's servings";
  EXPECT_TRUE(TextsDrawnIn(*table_, AFXCell(3, kServings)).empty()) << "an ingredient shows nothing there";
  EXPECT_EQ(TextsDrawnIn(*table_, AFXCell(4, kText)), (std::vector<std::string>{"Tarte"})) << "no portions in a meal";
  meal->GetItem(1)->SetPortionDivisor(6);
  table_->FillRows();
  EXPECT_EQ(TextsDrawnIn(*table_, AFXCell(4, kServings)), (std::vector<std::string>{"6"}));
}

// Whether a one-pixel line of the grid's dot pattern runs down the right edge of the cell.
bool HasRightGridLine(RZListTable& table, const AFXCell& cell) {
  CRect rect;
  table.GetLocalCellRect(cell, rect);
  const AFXDisplayList list = AFXWindowPainter::Snapshot(table);
  for (const AFXDisplayOp& op : list.Ops()) {
    // A rectangle's right edge lies just outside it, so the last pixel column of the cell is right
    // - 1. The test of top and bottom keeps out lines that belong to rows above or below.
    if (op.kind == AFXOpKind::kFill && op.pattern && op.rect.left == rect.right - 1 && op.rect.Width() == 1 &&
        op.rect.top >= rect.top && op.rect.bottom <= rect.bottom) {
      return true;
    }
  }
  return false;
}

TEST_F(PlanTableRowsTest, GridLinesLeaveTheTextColumnAndDayRowsOpenToTheRight) {
  ShowPlan({{{1, {"Pain"}}}});
  struct Case {
    AFXCell cell;
    bool line;
  };
  for (const Case& c :
       {Case{{3, kKind}, true}, Case{{3, kText}, false}, Case{{3, kServings}, true}, Case{{1, kTime}, false},
        Case{{1, kServings}, true}, Case{{2, kTime}, true}, Case{{3, kPopup}, false}}) {
    EXPECT_EQ(HasRightGridLine(*table_, c.cell), c.line) << c.cell.row << ", " << c.cell.col;
  }
}

TEST_F(PlanTableRowsTest, KindTooltipsFollowTheRow) {
  ShowPlan({{{1, {"Sel", "Poivre", "Farine", "Tarte", "Titre", "Note"}}}});
  AFXPtrLock<RZMenu> meal = plan_->GetDay(0)->GetMenu(0);
  const char kinds[] = {'I', 'I', 'I', 'R', 'S', 'T'};
  for (int i = 0; i < 6; ++i) meal->GetItem(i)->SetType(kinds[i]);
  meal->GetItem(1)->SetIngredientLink(5);
  meal->GetItem(2)->SetIngredientLink(kNutritionRemoved);
  table_->FillRows();
  // The list starts at row 1, so row 3, the first item, reads expected[2], which is 9971. The
  // three ingredients differ by their link alone: none, 5 and kNutritionRemoved give 9971, 9972
  // and 9973. The kinds R, S and T follow.
  const unsigned expected[] = {9978, 9977, 9971, 9972, 9973, 9974, 9975, 9976};
  for (unsigned row = 1; row <= 8; ++row) {
    AFXToolTipRequest request;
    request.id = RZRowToolTips::kFirstKindTool + row - 1;
    table_->SendMessage(AFXMessage::ToolTip(&request));
    EXPECT_EQ(request.text, RZResources::Instance().LoadString(expected[row - 1])) << row;
  }
}

// 80 items plus the day, meal and new-item rows make 83 rows, and the table is made 4000 high so
// that many show at once. Equal sizes of set and list mean that no id occurs twice; the total must
// also stay within three ids for each of kMaxRows rows.
TEST_F(PlanTableRowsTest, ToolIdsNeverCollideHoweverManyRowsShow) {
  std::vector<std::string> many(80, "Ligne");
  ShowPlan({{{1, many}}});
  table_->MoveWindow(CRect(0, 0, 500, 4000));
  const std::vector<unsigned>& ids = table_->GetToolIds();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(std::set<unsigned>(ids.begin(), ids.end()).size(), ids.size());
  EXPECT_LE(ids.size(), 3u * RZRowToolTips::kMaxRows);
}

TEST_F(PlanTableRowsTest, AnUnregisteredPlanEmptiesTheTable) {
  ShowPlan({{{1, {"Pain"}}}});
  // The local lock keeps the plan object alive through Delete while the fixture's own pointer is
  // cleared. The test never calls SetDocument itself, so the table must let go of the plan and its
  // rows on its own.
  AFXPtrLock<RZPlanner> plan = plan_;
  plan_ = nullptr;
  ASSERT_EQ(plan->Delete(), 1);
  window_->days.Clear();
  EXPECT_EQ(table_->GetDocument(), nullptr);
  EXPECT_EQ(table_->GetRowCount(), 0u);
}

}  // namespace
