// Stored meal plans and recipes brought into the meal-plan table's days, and the window's
// additions to a day the person chooses: in a meal plan days are inserted, in the
// calendar they replace days after question 9052; each one undo step.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "dialogs/RZDayPicker.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "resources/CalendarResources.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

// A picker that answers what it is told and counts how often it was asked.
class ScriptedPicker : public RZDayPicker {
 public:
  std::optional<long> PickCalendarDay(CWnd* /*parent*/) override {
    ++asked;
    return date;
  }
  // Both pick methods hand back the scripted answer as it stands; an optional left empty plays a
  // person who cancels. The index counts from 0 and isn't checked against dayCount, so a test must
  // script one that fits.
  std::optional<int> PickPlanDay(CWnd* /*parent*/, int dayCount) override {
    ++asked;
    offered = dayCount;
    return index;
  }
  std::optional<long> date;
  std::optional<int> index;
  int offered = 0;
  int asked = 0;
};

class PlanTablePlansTest : public PlanTableTest {
 protected:
  // The first item's text of each day of the shown plan ("" for a day without one).
  std::vector<std::string> FirstTexts() const {
    // Each day adds one entry, with or without a meal, so an entry's position is the day's index.
    // The meal count is tested before GetMenu(0) is reached, and the item count before GetItem(0).
    std::vector<std::string> texts;
    for (int d = 0; d < plan_->GetLastDay(); ++d) {
      AFXPtrLock<RZDay> day = plan_->GetDay(static_cast<unsigned>(d));
      texts.push_back(day->GetMenuCount() > 0 && day->GetMenu(0)->GetItemCount() > 0
                          ? day->GetMenu(0)->GetItem(0)->GetText()
                          : "");
    }
    return texts;
  }

  // The source is attached for the length of the call, so the caller keeps it alive. DropData's
  // own result is passed on: these tests expect 1 for a drop that took effect and 0 for one that
  // changed nothing.
  int Drop(AFXDataSource& source, unsigned row) {
    AFXDataObject data;
    data.Attach(&source);
    return table_->DropData(&data, DROPEFFECT_COPY, At(row, kText));
  }

  // Such a day has one meal of course 1 with one item and takes four rows: day, meal, item, new
  // item. With two of them in a plan, the second day's row is therefore 5.
  static DayOutline Day(const std::string& text) { return {{1, {text}}}; }
};

// Days are inserted, not replaced: A and B land between Un and Deux, and the two empty days at the
// source's end stay out of the copy. The count goes from 2 to 4, not 6, and one undo brings back
// the exact bytes.
TEST_F(PlanTablePlansTest, APlanDroppedOnADayIsInsertedBeforeItWithoutItsTrailingEmptyDays) {
  ShowPlan({Day("Un"), Day("Deux")});
  AFXPtrLock<RZPlanner> source = MakePlan({Day("A"), Day("B"), {}, {}}, "Source");
  const std::vector<std::uint8_t> before = PlanBytes();
  auto data = References(RZClipboardFormats::kMealPlanListName, {source.Get()});
  EXPECT_EQ(Drop(*data, 5), 1);  // day 2's row
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"Un", "A", "B", "Deux"}));
  EXPECT_EQ(window_->days.GetCount(), 4u);
  EXPECT_EQ(source->GetLastDay(), 4) << "the source keeps its days";
  EXPECT_EQ(window_->GetUndoLabel(), "Insérer organisations quotidiennes");
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before);
  EXPECT_EQ(window_->days.GetCount(), 2u);
}

// Source and target are the same plan, so what is copied must be settled before the first
// insertion. A, B, C in front of B gives A, A, B, C, B, C; reading the days while the plan grows
// would pick up freshly inserted ones.
TEST_F(PlanTablePlansTest, APlanDroppedOnItselfCopiesTheDaysItHadBefore) {
  ShowPlan({Day("A"), Day("B"), Day("C")});
  auto data = References(RZClipboardFormats::kMealPlanListName, {plan_.Get()});
  EXPECT_EQ(Drop(*data, 5), 1);  // day 2's row
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"A", "A", "B", "C", "B", "C"}));
}

TEST_F(PlanTablePlansTest, APlanOfEmptyDaysIsADropWithNoEffect) {
  ShowPlan({Day("Un")});
  AFXPtrLock<RZPlanner> source = MakePlan({{}, {}}, "Vide");
  auto data = References(RZClipboardFormats::kMealPlanListName, {source.Get()});
  const std::vector<std::uint8_t> before = PlanBytes();
  EXPECT_EQ(Drop(*data, 1), 0) << "a moving source must keep what it dragged";
  EXPECT_EQ(PlanBytes(), before);
  EXPECT_FALSE(window_->CanUndo());
}

TEST_F(PlanTablePlansTest, ThreeRecipesOnANewItemRowAreAppendedInTheirOrder) {
  ShowPlan({{{1, {"Pain"}}}});
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte");
  const AFXPtrLock<RZRecipe> soupe = MakeRecipe("Soupe");
  const AFXPtrLock<RZRecipe> flan = MakeRecipe("Flan");
  const std::vector<std::uint8_t> before = PlanBytes();
  auto data = References(RZClipboardFormats::kRecipeListName, {tarte.Get(), soupe.Get(), flan.Get()});
  EXPECT_EQ(Drop(*data, 4), 1);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "Tarte", "Soupe", "Flan"}));
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetItem(3)->GetType(), 'R');
  EXPECT_EQ(window_->GetUndoLabel(), "Coller recettes");
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before);
}

TEST_F(PlanTablePlansTest, RecipesGoBeforeAnItemAndNowhereOnADayRow) {
  struct Case {
    unsigned row;
    std::vector<std::string> expected;
    int result;
  };
  // Rows: 1 day, 2 meal, 3 Pain, 4 Sel, 5 new item.
  for (const Case& c : {Case{4, {"Pain", "Tarte", "Sel"}, 1}, Case{1, {"Pain", "Sel"}, 0}}) {
    ShowPlan({{{1, {"Pain", "Sel"}}}}, "Semaine " + std::to_string(c.row));
    const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte " + std::to_string(c.row));
    auto data = References(RZClipboardFormats::kRecipeListName, {tarte.Get()});
    EXPECT_EQ(Drop(*data, c.row), c.result);
    std::vector<std::string> expected = c.expected;
    // The cases name the recipe without its row number, so the number is added here: row 4 expects
    // Pain, Tarte 4, Sel. The list for row 1 has no Tarte and stays as written.
    for (std::string& text : expected) {
      if (text == "Tarte") text += " " + std::to_string(c.row);
    }
    EXPECT_EQ(ItemTexts(0, 0), expected) << "row " << c.row;
  }
}

// Two recipes on two selected items replace Pain and Sel one for one, so the meal still has three
// items. Vin lies outside the selection and keeps its place.
TEST_F(PlanTablePlansTest, RecipesPastedOnSelectedItemRowsWriteOverThoseItems) {
  ShowPlan({{{1, {"Pain", "Sel", "Vin"}}}});
  const AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte");
  const AFXPtrLock<RZRecipe> flan = MakeRecipe("Flan");
  ASSERT_TRUE(AFXDataSource::SetClipboard(References(RZClipboardFormats::kRecipeListName, {tarte.Get(), flan.Get()})));
  // Rows: 1 day, 2 meal, 3 Pain, 4 Sel, 5 Vin, 6 new item.
  SelectRows({3, 4});
  table_->SetCaretCell(AFXCell(3, kText));
  table_->OnCmdMsg(kCmdEditPaste, 0, nullptr);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Tarte", "Flan", "Vin"}));
  EXPECT_EQ(window_->GetUndoLabel(), "Coller recettes");
}

// --- The calendar ---

class PlanTableCalendarPlansTest : public PlanTablePlansTest {
 protected:
  static constexpr long kDay = 86400;
  static constexpr long kStart = 20000L * kDay;

  // The start day gets a meal of course 6 without items, so it exists but holds nothing to lose,
  // and laying a plan over it raises no question. The day goes into the window's list before
  // SetDocument makes the table show the calendar.
  void SetUp() override {
    PlanTablePlansTest::SetUp();
    calendar_ = dynamic_cast<RZCalendar*>(RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "", 1).Get());
    ASSERT_TRUE(calendar_);
    window_->days.Insert(-1, calendar_->GetDay(kStart).Get());
    calendar_->GetDay(kStart)->AddMenu(-1)->SetCourse(6, "");
    table_->SetDocument(calendar_);
  }
  void TearDown() override {
    table_ = nullptr;
    window_.reset();
    calendar_ = nullptr;
    PlanTablePlansTest::TearDown();
  }

  // Three answers are kept apart: "-" for a day the calendar doesn't have, "" for one without a
  // first item, otherwise the item's text. DayExists is asked first because GetDay also hands out
  // days not there before, as SetUp relies on with a fresh calendar.
  std::string FirstText(long date) {
    if (calendar_->DayExists(date) == 0) return "-";
    AFXPtrLock<RZDay> day = calendar_->GetDay(date);
    return day->GetMenuCount() > 0 && day->GetMenu(0)->GetItemCount() > 0 ? day->GetMenu(0)->GetItem(0)->GetText() : "";
  }

  AFXPtrLock<RZCalendar> calendar_;
};

// The occupied third day raises the question, once for the whole plan and not once per day. Days 0
// to 4 after the start then hold "1" to "5"; the plan's two empty days would have fallen on days 5
// and 6.
TEST_F(PlanTableCalendarPlansTest, ASevenDayPlanWithTwoEmptyDaysCopiesFiveAfterOneQuestion) {
  AFXPtrLock<RZPlanner> week = MakePlan({Day("1"), Day("2"), Day("3"), Day("4"), Day("5"), {}, {}}, "Semaine");
  calendar_->GetDay(kStart + 2 * kDay)->AddMenu(-1)->AddItem(-1)->SetText("Déjà");
  auto data = References(RZClipboardFormats::kMealPlanListName, {week.Get()});
  AFXRobot robot;
  robot.ExpectMessageBox(kStrReplaceAllData, IDYES);
  EXPECT_EQ(Drop(*data, 1), 1);
  robot.Verify();
  EXPECT_EQ(robot.GetMessageBoxes().size(), 1u);
  for (int k = 0; k < 5; ++k) EXPECT_EQ(FirstText(kStart + k * kDay), std::to_string(k + 1));
  EXPECT_EQ(FirstText(kStart + 5 * kDay), "-") << "trailing empty days are not copied";
  EXPECT_EQ(calendar_->GetDay(kStart + kDay)->GetDate(), kStart + kDay);
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(FirstText(kStart + 2 * kDay), "Déjà");
  EXPECT_EQ(FirstText(kStart + kDay), "");
}

// A plan's place follows from the lengths of those before it: A takes days 0 and 1, B days 2 and
// 3, C day 4. The No to B leaves days 2 and 3 alone, and C doesn't move up to fill the gap.
TEST_F(PlanTableCalendarPlansTest, SeveralPlansFollowEachOtherAndANoPassesOverOnlyItsPlan) {
  AFXPtrLock<RZPlanner> first = MakePlan({Day("A1"), Day("A2")}, "A");
  AFXPtrLock<RZPlanner> second = MakePlan({Day("B1"), Day("B2")}, "B");
  AFXPtrLock<RZPlanner> third = MakePlan({Day("C1")}, "C");
  calendar_->GetDay(kStart + 3 * kDay)->AddMenu(-1)->AddItem(-1)->SetText("Déjà");
  auto data = References(RZClipboardFormats::kMealPlanListName, {first.Get(), second.Get(), third.Get()});
  AFXRobot robot;
  // Only the second plan would cover a day with meals ("Déjà").
  robot.ExpectMessageBox(kStrReplaceAllData, IDNO);
  EXPECT_EQ(Drop(*data, 1), 1);
  robot.Verify();
  EXPECT_EQ(robot.GetMessageBoxes().size(), 1u);
  EXPECT_EQ(FirstText(kStart), "A1");
  EXPECT_EQ(FirstText(kStart + kDay), "A2");
  EXPECT_EQ(FirstText(kStart + 2 * kDay), "-");
  EXPECT_EQ(FirstText(kStart + 3 * kDay), "Déjà");
  EXPECT_EQ(FirstText(kStart + 4 * kDay), "C1") << "day k of a plan goes after the days of the earlier plans";
  EXPECT_EQ(FirstText(kStart + 5 * kDay), "-");
}

// --- Chosen days ---

TEST_F(PlanTablePlansTest, TheWindowsMenuGoesToTheSelectedDayOrToThePickedOne) {
  ShowPlan({Day("Un"), Day("Deux"), Day("Trois")});
  ScriptedPicker picker;
  table_->SetDayPicker(&picker);
  AFXPtrLock<RZMenu> dinner = MakeMenu("Soir", 4);
  dinner->SetCourse(6, "x");
  dinner->AddItem(-1)->SetText("Soupe");
  // No row has been selected yet, so the picker decides: index 2 is the third day, where the
  // dinner becomes the second meal, behind the one of course 1.
  picker.index = 2;
  EXPECT_TRUE(table_->AddMenuToDay(*dinner));
  EXPECT_EQ(picker.offered, 3);
  EXPECT_EQ(ItemTexts(2, 1), (std::vector<std::string>{"Soupe"}));
  EXPECT_EQ(window_->GetUndoLabel(), "Insérer menus");
  SelectRows({1});
  EXPECT_TRUE(table_->AddMenuToDay(*dinner));
  EXPECT_EQ(picker.asked, 1) << "a selected row's day is taken without asking";
  EXPECT_EQ(ItemTexts(0, 1), (std::vector<std::string>{"Soupe"}));
  picker.index.reset();
  const std::vector<std::uint8_t> before = PlanBytes();
  EXPECT_FALSE(table_->AddMenuToDay(*dinner));
  EXPECT_EQ(PlanBytes(), before) << "a cancelled picker adds nothing";
}

// The picked date lies nine days past the start, on a day the calendar doesn't hold yet. That day
// comes up with three meals, and the lunch of course 4 is the middle one, at index 1, instead of
// becoming a fourth.
TEST_F(PlanTableCalendarPlansTest, TheWindowsMenuGoesIntoANewCalendarDayWithItsThreeMeals) {
  ScriptedPicker picker;
  table_->SetDayPicker(&picker);
  picker.date = kStart + 9 * kDay;
  AFXPtrLock<RZMenu> lunch = MakeMenu("Midi", 4);
  lunch->SetCourse(4, "x");
  lunch->AddItem(-1)->SetText("Salade");
  EXPECT_TRUE(table_->AddMenuToDay(*lunch));
  AFXPtrLock<RZDay> day = calendar_->GetDay(kStart + 9 * kDay);
  ASSERT_EQ(day->GetMenuCount(), 3);
  EXPECT_EQ(day->GetMenu(1)->GetItem(0)->GetText(), "Salade");
  EXPECT_EQ(day->GetMenu(0)->GetTitle(), " Petit déjeuner");
}

TEST_F(PlanTablePlansTest, TheWindowsPlanIsLaidAtThePickedDay) {
  ShowPlan({Day("Un"), Day("Deux")});
  AFXPtrLock<RZPlanner> source = MakePlan({Day("A")}, "Source");
  ScriptedPicker picker;
  table_->SetDayPicker(&picker);
  picker.index = 1;
  EXPECT_TRUE(table_->AddPlanAtDay(*source));
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"Un", "A", "Deux"}));
}

}  // namespace
