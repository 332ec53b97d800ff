// What the meal-plan table brings into its days: a meal of a course and a day through the
// row menu, stored menus dropped or pasted onto day, meal, item and new-item rows with the
// questions asked before a meal is replaced; each one undo step that puts the plan back.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "clipboard/RZClipboardFormats.h"
#include "host/ui/AFXCmdUI.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "resources/CalendarResources.h"
#include "resources/PlanTableResources.h"
#include "resources/ServingsDialogIds.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

// Drives insertions into a shown plan through the table's own commands, its row menu, drops and
// pastes, then reads the result back from the plan. Tests usually encode the plan first, make one
// insertion, compare courses and item texts, and then undo to compare the bytes again. Table rows
// count from 1, while days and meals in the plan count from 0. The two counters give each plan and
// stored menu its own name within a test, so loops can build new ones on each round.
class PlanTableInsertTest : public PlanTableTest {
 protected:
  // A plan of its own for each round of a test (stored names are unique).
  void ShowNewPlan(const std::vector<DayOutline>& days) { ShowPlan(days, "Semaine " + std::to_string(++plans_)); }

  // Lists the courses in the order the day holds its meals, so one comparison checks which meals
  // exist and where they stand.
  std::vector<int> Courses(unsigned day) const {
    std::vector<int> courses;
    AFXPtrLock<RZDay> d = plan_->GetDay(day);
    for (int i = 0; i < d->GetMenuCount(); ++i) courses.push_back(d->GetMenu(i)->GetCourse());
    return courses;
  }

  // A stored menu of the course with text items.
  AFXPtrLock<RZMenu> StoredMenu(int course, const std::vector<std::string>& items) {
    AFXPtrLock<RZMenu> menu = MakeMenu("Stocké " + std::to_string(++menus_), 4);
    // The course name given here is deliberately not one the table shows, so a meal titled with
    // the table's own name has not simply copied it. An empty text still makes an item, which the
    // trailing-items test relies on.
    menu->SetCourse(course, "cours");
    for (const std::string& text : items) menu->AddItem(-1)->SetText(text);
    return menu;
  }

  // Hands the menu straight to DropData without moving the mouse. The result is the number of
  // menus taken, 0 when the drop is refused or cancelled. The source stays in scope until the drop
  // has finished, because the data object is only attached to it.
  int DropMenu(RZMenu& menu, unsigned row) {
    auto source = References(RZClipboardFormats::kMenuListName, {&menu});
    AFXDataObject data;
    data.Attach(source.get());
    return table_->DropData(&data, DROPEFFECT_COPY, At(row, kText));
  }

  // Chooses `command` from the row menu of row `row`.
  void ChooseFromRowMenu(unsigned row, unsigned command) {
    AFXRobot robot;
    // The choice is set up before the right-click, because the menu opens and waits for its answer
    // during that click.
    robot.ChoosePopupItem(command);
    robot.RightClick(table_, At(row, kText));
    robot.Verify();
  }

  // Whether the table enables `command` as the row menu would ask it.
  bool Enabled(unsigned command) {
    // Passing an AFXCmdUI asks about the command instead of running it. A command that is handled
    // but whose state was never set counts as enabled, hence value_or(true).
    AFXCmdUI ui(command);
    return table_->OnCmdMsg(command, 0, &ui) && ui.GetEnabled().value_or(true);
  }

  int plans_ = 0;
  int menus_ = 0;
};

// --- A meal of a course ---

struct MealCase {
  // A day holding `courses`, the course inserted into it, and the courses expected afterwards, in
  // order.
  const char* name;
  std::vector<int> courses;
  int course;
  std::vector<int> expected;
};
std::ostream& operator<<(std::ostream& out, const MealCase& c) { return out << c.name; }

class PlanTableInsertMealTest : public PlanTableInsertTest, public ::testing::WithParamInterface<MealCase> {};

TEST_P(PlanTableInsertMealTest, AMealGoesToItsCoursePositionAsOneStep) {
  const MealCase& c = GetParam();
  DayOutline day;
  for (int course : c.courses) day.push_back({course, {"x"}});
  ShowPlan({day});
  const std::vector<std::uint8_t> before = PlanBytes();
  // The caret on the day row makes this the current day, which is where InsertMeal puts the meal.
  table_->SetCaretCell(AFXCell(1, kText));
  table_->InsertMeal(c.course);
  EXPECT_EQ(Courses(0), c.expected);
  EXPECT_EQ(window_->GetUndoLabel(), "Insérer repas");
  // A single undo has to bring back the exact bytes, so an insertion recorded as two steps would
  // fail here.
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before);
}

// A meal goes in ahead of the first meal with a higher course: 4 into {1, 6} gives {1, 4, 6}. A
// meal of course 0 keeps its place in front, so 2 into {0, 6} gives {0, 2, 6}.
INSTANTIATE_TEST_SUITE_P(Courses, PlanTableInsertMealTest,
                         ::testing::Values(MealCase{"lunch_between", {1, 6}, 4, {1, 4, 6}},
                                           MealCase{"into_an_empty_day", {}, 6, {6}},
                                           MealCase{"before_everything", {4, 6}, 1, {1, 4, 6}},
                                           MealCase{"after_everything", {1, 4}, 8, {1, 4, 8}},
                                           MealCase{"after_a_course_0_meal", {0, 6}, 2, {0, 2, 6}}));

TEST_F(PlanTableInsertTest, TheRowMenuInsertsALunchTitledWithItsNameAndOffersNoSecondOne) {
  ShowPlan({{{1, {"Pain"}}, {6, {"Soupe"}}}});
  table_->SetCaretCell(AFXCell(3, kText));
  // The commands run in course order from course 1, so a course's command is the first one plus
  // the course minus 1: + 3 is lunch, course 4, and + 4 is course 5.
  EXPECT_TRUE(Enabled(kCmdInsertFirstCourse + 3));
  ChooseFromRowMenu(3, kCmdInsertFirstCourse + 3);
  EXPECT_EQ(Courses(0), (std::vector<int>{1, 4, 6}));
  AFXPtrLock<RZMenu> lunch = plan_->GetDay(0)->GetMenu(1);
  // The leading space belongs to the course name and is kept in the title, so the comparison
  // includes it.
  EXPECT_EQ(lunch->GetTitle(), " Déjeuner");
  EXPECT_EQ(lunch->GetCourseName(), " Déjeuner");
  table_->SetCaretCell(AFXCell(3, kText));
  EXPECT_FALSE(Enabled(kCmdInsertFirstCourse + 3)) << "the day has a lunch now";
  EXPECT_TRUE(Enabled(kCmdInsertFirstCourse + 4)) << "but no afternoon snack";
}

TEST_F(PlanTableInsertTest, WithoutACurrentDayNoMealCanBeInserted) {
  ShowPlan({{}});
  // An unset caret cell leaves the table without a current day.
  table_->SetCaretCell(AFXCell());
  AFXCmdUI ui(kCmdInsertFirstCourse);
  EXPECT_FALSE(table_->CanInsertMeal(1, &ui));
  // GetEnabled is optional, so comparing with false demands that the command was explicitly
  // disabled, not merely left unset.
  EXPECT_EQ(ui.GetEnabled(), false);
}

// --- A day ---

TEST_F(PlanTableInsertTest, ADayGoesBeforeTheCurrentDayWithItsThreeMealsAndUndoRemovesIt) {
  ShowPlan({{{1, {"Un"}}}, {{1, {"Deux"}}}, {{1, {"Trois"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  const unsigned dayTwoRow = 5;  // day 1, its meal, its item, its new-item row
  ASSERT_EQ(table_->GetCellData(AFXCell(dayTwoRow + 2, kText)), "Deux");
  // The menu is opened on day 2's item row, not on its day row, so the table has to find the day
  // that owns the item. The new day takes index 1 and Deux moves on to index 2.
  ChooseFromRowMenu(dayTwoRow + 2, kCmdInsertDay);
  ASSERT_EQ(plan_->GetLastDay(), 4);
  EXPECT_EQ(Courses(1), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(plan_->GetDay(1)->GetMenu(2)->GetTitle(), " Dîner");
  EXPECT_EQ(ItemTexts(2, 0), (std::vector<std::string>{"Deux"}));
  EXPECT_EQ(window_->days.GetCount(), 4u);
  // The new day has 7 rows: its day row, plus a meal row and a new-item row for each of three
  // meals. With three old days of 4 rows that makes 19.
  EXPECT_EQ(table_->GetRowCount(), 4u * 4u + 7u - 4u) << "three days of 4 rows and the new one of 7";
  EXPECT_EQ(window_->GetUndoLabel(), "Insérer organisations quotidiennes");
  ASSERT_TRUE(window_->PerformUndo());
  EXPECT_EQ(PlanBytes(), before);
  EXPECT_EQ(window_->days.GetCount(), 3u);
  ASSERT_TRUE(window_->PerformRedo());
  EXPECT_EQ(Courses(1), (std::vector<int>{1, 4, 6}));
}

TEST_F(PlanTableInsertTest, APlanWithoutDaysGetsOne) {
  ShowPlan({});
  ASSERT_EQ(table_->GetRowCount(), 0u);
  AFXCmdUI ui(kCmdInsertDay);
  EXPECT_TRUE(table_->CanInsertDay(&ui)) << "the plan is the table's document, not row 1's";
  table_->InsertDay();
  EXPECT_EQ(plan_->GetLastDay(), 1);
  EXPECT_EQ(Courses(0), (std::vector<int>{1, 4, 6}));
}

TEST_F(PlanTableInsertTest, ADayAddedAfterTheLastComesIntoView) {
  // Each day takes 10 rows: the day row, 5 for the breakfast and 4 for the dinner. The 100 rows
  // overflow the view, so showing the new day requires scrolling.
  std::vector<DayOutline> days(10, DayOutline{{1, {"a", "b", "c"}}, {6, {"d", "e"}}});
  ShowPlan(days);
  // Without a caret there is no current day to insert before, so the new day goes at the end, at
  // index 10.
  table_->SetCaretCell(AFXCell());
  ASSERT_EQ(table_->GetVScrollPos(), 0);
  table_->InsertDay();
  ASSERT_EQ(plan_->GetLastDay(), 11);
  EXPECT_GT(table_->GetVScrollPos(), 0);
  EXPECT_EQ(Courses(10), (std::vector<int>{1, 4, 6}));
}

TEST_F(PlanTableInsertTest, TheCalendarTakesNoInsertedDay) {
  AFXCmdUI ui(kCmdInsertDay);
  AFXPtrLock<RZCalendar> calendar(
      dynamic_cast<RZCalendar*>(RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "", 1).Get()));
  // The cast gives null if the factory made another kind of document, so the test stops here
  // before handing it to the table.
  ASSERT_TRUE(calendar);
  table_->SetDocument(calendar);
  EXPECT_FALSE(table_->CanInsertDay(&ui));
  EXPECT_EQ(ui.GetEnabled(), false);
}

// --- Stored menus onto rows ---

TEST_F(PlanTableInsertTest, ALunchDroppedOnADayGoesBetweenItsMealsWithoutAQuestion) {
  ShowPlan({{{1, {"Pain"}}, {6, {"Soupe"}}}});
  AFXPtrLock<RZMenu> lunch = StoredMenu(4, {"Salade", "Tarte"});
  AFXRobot robot;
  EXPECT_EQ(DropMenu(*lunch, 1), 1);
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
  EXPECT_EQ(Courses(0), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(ItemTexts(0, 1), (std::vector<std::string>{"Salade", "Tarte"}));
  // The meal is titled with the table's name for course 4, not with the course name the stored
  // menu came with.
  EXPECT_EQ(plan_->GetDay(0)->GetMenu(1)->GetTitle(), " Déjeuner");
  EXPECT_EQ(window_->GetUndoLabel(), "Insérer menus");
}

// A course together with the whole question expected when a meal of that course would be replaced.
struct ArticleCase {
  int course;
  const char* asked;
};
std::ostream& operator<<(std::ostream& out, const ArticleCase& c) { return out << "course " << c.course; }

class PlanTableReplaceQuestionTest : public PlanTableInsertTest, public ::testing::WithParamInterface<ArticleCase> {};

TEST_P(PlanTableReplaceQuestionTest, AMealWithItemsIsReplacedOnlyOnYesAfterItsQuestion) {
  const ArticleCase& c = GetParam();
  // Each answer gets a fresh plan, so the Yes round does not start from what the No round left
  // behind.
  for (int answer : {IDNO, IDYES}) {
    ShowNewPlan({{{c.course, {"Ancien"}}}});
    const std::vector<std::uint8_t> before = PlanBytes();
    AFXPtrLock<RZMenu> menu = StoredMenu(c.course, {"Nouveau"});
    AFXRobot robot;
    // The answer is arranged before the drop, because the question comes up while DropMenu is
    // still running.
    robot.ExpectMessageBox(kStrReplaceMeal, answer);
    DropMenu(*menu, 1);
    robot.Verify();
    ASSERT_NE(robot.GetLastMessageBox(), nullptr);
    EXPECT_EQ(robot.GetLastMessageBox()->text, c.asked);
    EXPECT_EQ(robot.GetLastMessageBox()->icon, MB_ICONQUESTION);
    if (answer == IDNO) {
      EXPECT_EQ(PlanBytes(), before);
      // After No, equal bytes are not enough: an undo step that changes nothing must not be left
      // behind either.
      EXPECT_FALSE(window_->CanUndo());
    } else {
      EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Nouveau"}));
      ASSERT_TRUE(window_->PerformUndo());
      EXPECT_EQ(PlanBytes(), before);
    }
  }
}

// The article follows the course name: un for Dîner and Goûter, une for Collation and Boisson du
// soir. The two spaces before the last name are intended, since the name brings its own leading
// space.
INSTANTIATE_TEST_SUITE_P(
    Articles, PlanTableReplaceQuestionTest,
    ::testing::Values(ArticleCase{6, "Cette organisation quotidienne contient déjà un Dîner.  Souhaitez-vous remplacer "
                                     "le repas existant par le nouveau menu  Dîner ?"},
                      ArticleCase{5, "Cette organisation quotidienne contient déjà un Goûter.  Souhaitez-vous remplacer "
                                     "le repas existant par le nouveau menu  Goûter ?"},
                      ArticleCase{3, "Cette organisation quotidienne contient déjà une Collation.  Souhaitez-vous "
                                     "remplacer le repas existant par le nouveau menu  Collation ?"},
                      ArticleCase{8, "Cette organisation quotidienne contient déjà une Boisson du soir.  Souhaitez-vous "
                                     "remplacer le repas existant par le nouveau menu  Boisson du soir ?"}));

TEST_F(PlanTableInsertTest, AMenuOfNoKnownCourseAsksTheCourseAndACancelAddsNothing) {
  // These values lie outside the known courses, so the table has no position or name for the meal
  // and opens the course dialog instead.
  for (int course : {0, 12, -1}) {
    ShowNewPlan({{{6, {"Soupe"}}}});
    const std::vector<std::uint8_t> before = PlanBytes();
    AFXPtrLock<RZMenu> menu = StoredMenu(course, {"Tarte"});
    AFXRobot robot;
    robot.ExpectDialog(kChooseCourseDialog).Press(IDCANCEL);
    EXPECT_EQ(DropMenu(*menu, 1), 0) << "course " << course;
    robot.Verify();
    EXPECT_TRUE(robot.GetMessageBoxes().empty()) << "no course name is made up for question 9078";
    EXPECT_EQ(PlanBytes(), before);
    EXPECT_FALSE(window_->CanUndo());
  }
}

TEST_F(PlanTableInsertTest, ABreakfastOnAnEmptyDinnerAsksWhetherToChangeItsCourse) {
  for (int answer : {IDNO, IDYES}) {
    ShowNewPlan({{{6, {}}}});
    const std::vector<std::uint8_t> before = PlanBytes();
    AFXPtrLock<RZMenu> breakfast = StoredMenu(1, {"Pain", "Beurre"});
    AFXRobot robot;
    // The dinner is empty, so nothing would be lost. The question comes up because the breakfast
    // would become a dinner.
    robot.ExpectMessageBox(kStrChangeMealCourse, answer);
    DropMenu(*breakfast, 2);
    robot.Verify();
    ASSERT_NE(robot.GetLastMessageBox(), nullptr);
    EXPECT_EQ(robot.GetLastMessageBox()->text,
              "Ceci va modifier le déroulement du menu inséré de  Petit déjeuner à  Dîner.  Souhaitez-vous continuer ?");
    if (answer == IDNO) {
      EXPECT_EQ(PlanBytes(), before);
      continue;
    }
    AFXPtrLock<RZMenu> meal = plan_->GetDay(0)->GetMenu(0);
    // On Yes the meal keeps its own course and title and takes only the items from the dropped
    // menu.
    EXPECT_EQ(meal->GetCourse(), 6);
    EXPECT_EQ(meal->GetTitle(), " Dîner");
    EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Pain", "Beurre"}));
  }
}

TEST_F(PlanTableInsertTest, AMealRowAsksByTheTableOfQuestionsAndTakesOnlyTheFirstMenu) {
  struct Case {
    int mealCourse;
    std::vector<std::string> mealItems;
    int menuCourse;
    unsigned question;  // 0: none
  };
  // The question depends on whether the meal has items and whether the courses match. An empty
  // meal of the same course asks nothing, a filled one asks about replacing it, and a filled one
  // of another course asks a question that names both courses. An empty meal of another course is
  // covered by the test above.
  for (const Case& c : {Case{6, {}, 6, 0}, Case{6, {"Soupe"}, 6, kStrReplaceMeal},
                        Case{6, {"Soupe"}, 4, kStrReplaceMealOfCourse}}) {
    ShowNewPlan({{{c.mealCourse, c.mealItems}}});
    AFXPtrLock<RZMenu> first = StoredMenu(c.menuCourse, {"Premier"});
    AFXPtrLock<RZMenu> second = StoredMenu(c.menuCourse, {"Second"});
    auto source = References(RZClipboardFormats::kMenuListName, {first.Get(), second.Get()});
    AFXDataObject data;
    data.Attach(source.get());
    AFXRobot robot;
    if (c.question != 0) robot.ExpectMessageBox(c.question, IDYES);
    // Two menus are offered, but a meal row has room for one, so the result is 1 and only Premier
    // arrives.
    EXPECT_EQ(table_->DropData(&data, DROPEFFECT_COPY, At(2, kText)), 1);
    robot.Verify();
    EXPECT_EQ(robot.GetMessageBoxes().size(), c.question != 0 ? 1u : 0u);
    if (c.question == kStrReplaceMealOfCourse) {
      EXPECT_EQ(robot.GetLastMessageBox()->text,
                "Cette organisation quotidienne contient déjà un Dîner.  Souhaitez-vous remplacer le repas existant "
                "par le nouveau menu  Déjeuner ?");
    }
    EXPECT_EQ(ItemTexts(0, 0), (std::vector<std::string>{"Premier"}));
    // The meal keeps its course even when the menu dropped on it had another one.
    EXPECT_EQ(plan_->GetDay(0)->GetMenu(0)->GetCourse(), c.mealCourse);
  }
}

TEST_F(PlanTableInsertTest, AStoredMenuArrivesWithoutItsTrailingEmptyItemsAndStaysAsItIs) {
  ShowPlan({{{1, {"Pain"}}}});
  AFXPtrLock<RZMenu> menu = StoredMenu(6, {"Soupe", "", "Gratin", "", "", ""});
  // The encoded menu is compared after the drop, so trimming the trailing items on the stored menu
  // itself instead of on the inserted meal would be noticed.
  const std::vector<std::uint8_t> stored = RTCEncodeList(*menu->GetPropertyList());
  EXPECT_EQ(DropMenu(*menu, 1), 1);
  // Only the empty items after the last text go. The one between Soupe and Gratin stays, so six
  // items become three.
  EXPECT_EQ(ItemTexts(0, 1), (std::vector<std::string>{"Soupe", "", "Gratin"}));
  EXPECT_EQ(RTCEncodeList(*menu->GetPropertyList()), stored);
}

TEST_F(PlanTableInsertTest, AMenuOnAnItemRowGoesBeforeTheItemAndOnANewItemRowAfterTheLast) {
  struct Case {
    unsigned row;
    std::vector<std::string> expected;
  };
  // Rows: 1 day, 2 meal, 3 Pain, 4 Sel, 5 new item.
  for (const Case& c : {Case{4, {"Pain", "Vin", "Café", "Sel"}}, Case{5, {"Pain", "Sel", "Vin", "Café"}}}) {
    ShowNewPlan({{{1, {"Pain", "Sel"}}}});
    const std::vector<std::uint8_t> before = PlanBytes();
    AFXPtrLock<RZMenu> menu = StoredMenu(6, {"Vin", "Café"});
    EXPECT_EQ(DropMenu(*menu, c.row), 1);
    EXPECT_EQ(ItemTexts(0, 0), c.expected) << "row " << c.row;
    // On an item row the menu gives only its items to the meal already there. Its own course 6
    // adds no dinner and raises no question.
    EXPECT_EQ(Courses(0), (std::vector<int>{1}));
    ASSERT_TRUE(window_->PerformUndo());
    EXPECT_EQ(PlanBytes(), before);
  }
}

TEST_F(PlanTableInsertTest, PastedMenusGoOntoTheCaretRow) {
  ShowPlan({{{1, {"Pain"}}}});
  AFXPtrLock<RZMenu> dinner = StoredMenu(6, {"Soupe"});
  ASSERT_TRUE(AFXDataSource::SetClipboard(References(RZClipboardFormats::kMenuListName, {dinner.Get()})));
  SelectRows({1});
  table_->SetCaretCell(AFXCell(1, kText));
  AFXCmdUI ui(kCmdEditPaste);
  EXPECT_TRUE(table_->CanPaste(&ui));
  // With no AFXCmdUI the same call carries the command out, where the CanPaste call above only
  // asked about it.
  table_->OnCmdMsg(kCmdEditPaste, 0, nullptr);
  EXPECT_EQ(Courses(0), (std::vector<int>{1, 6}));
  EXPECT_TRUE(SelectedRows().empty());
}

TEST_F(PlanTableInsertTest, ADropOutsideTheCellsOrOfSomethingElseIsRefused) {
  ShowPlan({{{1, {"Pain"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  AFXPtrLock<RZMenu> dinner = StoredMenu(6, {"Soupe"});
  auto source = References(RZClipboardFormats::kMenuListName, {dinner.Get()});
  AFXDataObject data;
  data.Attach(source.get());
  EXPECT_EQ(table_->DropData(&data, DROPEFFECT_COPY, CPoint(5, 395)), 0);
  // A source that offers no format at all stands for data the table cannot use. It is declared
  // before the data object attached to it, so it outlives that object.
  AFXDataSource nothing;
  AFXDataObject empty;
  empty.Attach(&nothing);
  EXPECT_EQ(table_->DropData(&empty, DROPEFFECT_COPY, At(1, kText)), 0);
  EXPECT_EQ(PlanBytes(), before);
}

TEST_F(PlanTableInsertTest, ASelectedRowRefusesOnlyWhatIsDraggedFromThisTable) {
  ShowPlan({{{1, {"Pain", "Sel"}}}});
  const std::vector<std::uint8_t> before = PlanBytes();
  {
    AFXRobot robot;
    robot.Click(table_, At(3, kNumber));
    // The path of the drag is set up first, because DragFrom runs the whole drag before it
    // returns.
    robot.ExpectDrag().MoveTo(table_, At(3, kText)).Drop();
    robot.DragFrom(table_, At(3, kNumber));
  }
  EXPECT_EQ(PlanBytes(), before) << "the dragged line does not land on itself";
  SelectRows({1});
  AFXPtrLock<RZMenu> dinner = StoredMenu(6, {"Soupe"});
  // Row 1 is selected, as the dragged row was before, yet this drop is taken: a selected row is
  // closed only to a drag that began in this table.
  EXPECT_EQ(DropMenu(*dinner, 1), 1) << "a drop from elsewhere takes the selected day";
  EXPECT_EQ(Courses(0), (std::vector<int>{1, 6}));
}

// --- Undo of any sequence ---

TEST_F(PlanTableInsertTest, AnySequenceOfInsertionsUndoesToTheFirstBytes) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    ShowNewPlan({{{1, {"Pain"}}, {6, {"Soupe", "Gratin"}}}, {{4, {"Salade"}}}});
    const std::vector<std::uint8_t> first = PlanBytes();
    // A Mersenne Twister gives the same numbers for the same seed everywhere, so a failing seed
    // can be run again with the same choices.
    std::mt19937 random(seed);
    int steps = 0;
    for (int i = 0; i < 8; ++i) {
      const unsigned row = 1 + random() % table_->GetRowCount();
      table_->SetCaretCell(AFXCell(row, kText));
      const int course = 1 + static_cast<int>(random() % 8);
      switch (random() % 3) {
        case 0:
          // The day already has this course or takes no meal, so the round is skipped. The
          // continue leaves the for loop's body and also passes over ++steps, which keeps the
          // count equal to the insertions made.
          if (!table_->CanInsertMeal(course)) continue;
          table_->InsertMeal(course);
          break;
        case 1:
          table_->InsertDay();
          break;
        default: {
          // A stored menu onto the row's day; Yes when its meal of that course is asked for.
          const AFXPtrLock<RZDay> day = table_->GetCurrentDay();
          // The walk goes up to the day's own row, because a drop on a meal or item row would
          // follow other rules and could ask other questions.
          unsigned dayRow = row;
          while (dayRow > 1 && dynamic_cast<RZDay*>(table_->GetRow(dayRow).object.Get()) == nullptr) --dayRow;
          bool asked = false;
          for (int m = 0; m < day->GetMenuCount(); ++m) {
            // Only a meal of the same course that holds items makes the table ask. One left empty
            // by an earlier insertion is filled without a question, so no answer may be arranged
            // for it.
            asked = asked || (day->GetMenu(m)->GetCourse() == course && day->GetMenu(m)->GetItemCount() > 0);
          }
          AFXPtrLock<RZMenu> menu = StoredMenu(course, {"Un", std::to_string(i)});
          AFXRobot robot;
          if (asked) robot.ExpectMessageBox(kStrReplaceMeal, IDYES);
          EXPECT_EQ(DropMenu(*menu, dayRow), 1);
          break;
        }
      }
      ++steps;
    }
    int undone = 0;
    while (window_->CanUndo() && window_->PerformUndo()) ++undone;
    EXPECT_GT(steps, 0) << "seed " << seed;
    // Bytes alone would not show an insertion split into two steps, so the number of undos must
    // match as well.
    EXPECT_EQ(undone, steps) << "seed " << seed << ": one step per insertion";
    EXPECT_EQ(PlanBytes(), first) << "seed " << seed;
  }
}

}  // namespace
