// The table's own records (days, meals, menu items) and stored menu items brought into
// the meal-plan table: only records of the stream's kind are read, meals ask the same
// questions as stored menus, days keep their order; each one undo step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordWriter.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "resources/CalendarResources.h"
#include "resources/PlanTableResources.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

// Property lists are taken from scratch plans, RecordSource writes them with their tags into one
// stream, and a drop or the paste command brings them in. The format tells the table which kind to
// expect while the tag tells what a record is; some tests make the two disagree on purpose.
class PlanTableRecordsTest : public PlanTableTest {
 protected:
  using Records = std::vector<std::pair<RTCTag, RTCPropertyList>>;

  static std::unique_ptr<AFXDataSource> RecordSource(unsigned format, const Records& records) {
    RZRecordWriter writer;
    // EXPECT is used and not ASSERT, because a fatal check needs a function that returns void.
    // Nothing here compares a tag with the format, which lets a test mix a foreign kind into the
    // stream.
    for (const auto& [tag, list] : records) EXPECT_TRUE(writer.Add(tag, 0, list).ok());
    auto source = std::make_unique<AFXDataSource>();
    EXPECT_TRUE(source->CacheGlobalData(format, writer.ToGlobal()));
    return source;
  }

  int Drop(AFXDataSource& source, unsigned row) {
    AFXDataObject data;
    data.Attach(&source);
    return table_->DropData(&data, DROPEFFECT_COPY, At(row, kText));
  }

  // The property list of a meal of the course with text items, as a record carries it.
  static RTCPropertyList MealList(int course, const std::vector<std::string>& items) {
    // The meal is built in a throwaway plan and its list is returned by value, because that plan
    // is let go at the end of the call. The counter gives the plan a fresh title: Brouillon 1,
    // Brouillon 2 and so on, across the tests of a run.
    AFXPtrLock<RZPlanner> scratch = MakePlan({{{course, items}}}, "Brouillon " + std::to_string(++scratches_));
    return *scratch->GetDay(0)->GetMenu(0)->GetPropertyList();
  }
  static RTCPropertyList DayList(const std::string& text) {
    AFXPtrLock<RZPlanner> scratch = MakePlan({{{1, {text}}}}, "Brouillon " + std::to_string(++scratches_));
    return *scratch->GetDay(0)->GetPropertyList();
  }
  static RTCPropertyList ItemList(const std::string& text) {
    // Takes the first menu item entry out of a one-item meal's list. The temporary meal list lives
    // until the return value has been copied from it.
    return *MealList(1, {text}).Find(kMenuItem, 0)->GetList();
  }

  // at(0) throws for a first meal without items, so the tests that call this give each day at
  // least one.
  std::vector<std::string> FirstTexts() const {
    std::vector<std::string> texts;
    for (int d = 0; d < plan_->GetLastDay(); ++d) texts.push_back(ItemTexts(static_cast<unsigned>(d), 0).at(0));
    return texts;
  }

  static inline int scratches_ = 0;
};

// The day already has items in a meal of course 6, so the record would write over Soupe. No must
// report 0 and leave the bytes alone; Yes puts Gratin into the meal at index 0.
TEST_F(PlanTableRecordsTest, AMealRecordOnADayWhoseMealOfItsCourseHasItemsAsksFirst) {
  for (int answer : {IDNO, IDYES}) {
    ShowPlan({{{6, {"Soupe"}}}}, "Semaine " + std::to_string(answer));
    const std::vector<std::uint8_t> before = PlanBytes();
    auto source = RecordSource(RZClipboardFormats::MenuRecords(), {{kMenuTag, MealList(6, {"Gratin"})}});
    AFXRobot robot;
    robot.ExpectMessageBox(kStrReplaceMeal, answer);
    EXPECT_EQ(Drop(*source, 1), answer == IDYES ? 1 : 0);
    robot.Verify();
    EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{answer == IDYES ? "Gratin" : "Soupe"}));
    if (answer == IDNO) {
      EXPECT_EQ(PlanBytes(), before);
    }
  }
}

// Dropped on the meal's own row, the record of course 4 meets a meal of course 6, which brings up
// a different question from a drop on the day. After Yes the items are replaced, but the meal
// keeps its course 6.
TEST_F(PlanTableRecordsTest, AMealRecordOnAMealRowAsksLikeAStoredMenu) {
  ShowPlan({{{6, {"Soupe"}}}});
  auto source = RecordSource(RZClipboardFormats::MenuRecords(), {{kMenuTag, MealList(4, {"Salade"})}});
  AFXRobot robot;
  robot.ExpectMessageBox(kStrReplaceMealOfCourse, IDYES);
  EXPECT_EQ(Drop(*source, 2), 1);
  robot.Verify();
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Salade"}));
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetCourse(), 6);
  EXPECT_EQ(window_->GetUndoLabel(), "Insérer menus");
}

// X and Y go in before day 2. The menu item record ends the reading, so Z behind it is not brought
// in either, and the plan ends with 4 days, not 5.
TEST_F(PlanTableRecordsTest, DayRecordsKeepTheirOrderAndStopAtARecordOfAnotherKind) {
  ShowPlan({{{1, {"A"}}}, {{1, {"B"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  auto source = RecordSource(RZClipboardFormats::DayRecords(), {{kDayplan, DayList("X")},
                                                                {kDayplan, DayList("Y")},
                                                                {kMenuItem, ItemList("intrus")},
                                                                {kDayplan, DayList("Z")}});
  EXPECT_EQ(Drop(*source, 5), 1);  // day 2's row
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"A", "X", "Y", "B"}));
  EXPECT_EQ(window_->days.GetCount(), 4u);
  EXPECT_EQ(window_->GetUndoLabel(), "Insérer organisations quotidiennes");
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before);
}

// Row 3 is Pain's, so the two items go in front of it; row 5 is the new-item row, so they go
// behind Sel. Vin stays ahead of Café both times, which a plain insertion at one fixed index would
// turn round.
TEST_F(PlanTableRecordsTest, MenuItemsGoBeforeTheItemOrAfterTheLast) {
  struct Case {
    unsigned row;
    std::vector<std::string> expected;
  };
  // Rows: 1 day, 2 meal, 3 Pain, 4 Sel, 5 new item.
  for (const Case& c : {Case{3, {"Vin", "Café", "Pain", "Sel"}}, Case{5, {"Pain", "Sel", "Vin", "Café"}}}) {
    ShowPlan({{{1, {"Pain", "Sel"}}}}, "Semaine " + std::to_string(c.row));
    const std::vector<std::uint8_t> before = PlanBytes();
    auto source = RecordSource(RZClipboardFormats::MenuItemRecords(),
                               {{kMenuItem, ItemList("Vin")}, {kMenuItem, ItemList("Café")}});
    EXPECT_EQ(Drop(*source, c.row), 1);
    EXPECT_EQ(ItemTexts(0, 0), c.expected) << "row " << c.row;
    EXPECT_EQ(window_->GetUndoLabel(), "Insérer éléments du menu");
    ASSERT_TRUE(window_->PerformUndo());
    EXPECT_EQ(PlanBytes(), before);
  }
}

TEST_F(PlanTableRecordsTest, StoredMenuItemsAreCopiedAndTheirMenuStaysAsItIs) {
  ShowPlan({{{1, {"Pain"}}}});
  AFXPtrLock<RZMenu> stored = MakeMenu("Réserve", 4);
  stored->AddItem(-1)->SetText("Miel");
  const std::vector<std::uint8_t> kept = RTCEncodeList(*stored->GetPropertyList());
  auto source = References(RZClipboardFormats::kMenuItemListName, {stored->GetItem(0).Get()});
  EXPECT_EQ(Drop(*source, 4), 1);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "Miel"}));
  EXPECT_EQ(RTCEncodeList(*stored->GetPropertyList()), kept);
}

// There are two ways to bring nothing: a meal plan record with an empty list, and a stream whose
// first record is not a day. Both drops report 0, and neither leaves an undo step behind.
TEST_F(PlanTableRecordsTest, RecordsThatBringNothingAreADropWithNoEffect) {
  ShowPlan({{{1, {"Pain"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  auto plans = RecordSource(RZClipboardFormats::MealPlanRecords(), {{kMealplanTag, RTCPropertyList()}});
  EXPECT_EQ(Drop(*plans, 1), 0);
  auto odd = RecordSource(RZClipboardFormats::DayRecords(), {{kMenuItem, ItemList("intrus")}});
  EXPECT_EQ(Drop(*odd, 1), 0) << "a stream of day records that starts with another kind brings no day";
  EXPECT_EQ(PlanBytes(), before);
  EXPECT_FALSE(window_->CanUndo());
}

TEST_F(PlanTableRecordsTest, DayRecordsArePastedOntoADayRowOnly) {
  ShowPlan({{{1, {"Pain"}}}});
  ASSERT_TRUE(AFXDataSource::SetClipboard(RecordSource(RZClipboardFormats::DayRecords(), {{kDayplan, DayList("X")}})));
  struct Case {
    unsigned row;
    bool enabled;
  };
  // The clipboard is filled once, before the loop. Asking CanPaste must not use its content up,
  // since the real paste below still needs it.
  for (const Case& c : {Case{1, true}, Case{3, false}}) {
    SelectRows({c.row});
    AFXCmdUI ui(kCmdEditPaste);
    EXPECT_EQ(table_->CanPaste(&ui), c.enabled) << "row " << c.row;
  }
  SelectRows({1});
  table_->SetCaretCell(AFXCell(1, kText));
  table_->OnCmdMsg(kCmdEditPaste, 0, nullptr);
  EXPECT_EQ(FirstTexts(), (std::vector<std::string>{"X", "Pain"}));
}

// An item needs a meal to go into, so the day row offers no paste, while the meal row, an item row
// and the new-item row do. The paste itself is then made on row 4 and puts Miel behind Pain.
TEST_F(PlanTableRecordsTest, StoredMenuItemsArePastedIntoMealsOnly) {
  ShowPlan({{{1, {"Pain"}}}});
  AFXPtrLock<RZMenu> stored = MakeMenu("Réserve", 4);
  stored->AddItem(-1)->SetText("Miel");
  ASSERT_TRUE(AFXDataSource::SetClipboard(References(RZClipboardFormats::kMenuItemListName, {stored->GetItem(0).Get()})));
  struct Case {
    unsigned row;
    bool enabled;
  };
  // Rows: 1 day, 2 meal, 3 Pain, 4 new item.
  for (const Case& c : {Case{1, false}, Case{2, true}, Case{3, true}, Case{4, true}}) {
    SelectRows({c.row});
    AFXCmdUI ui(kCmdEditPaste);
    EXPECT_EQ(table_->CanPaste(&ui), c.enabled) << "row " << c.row;
  }
  SelectRows({4});
  table_->SetCaretCell(AFXCell(4, kText));
  table_->OnCmdMsg(kCmdEditPaste, 0, nullptr);
  EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "Miel"}));
}

}  // namespace
