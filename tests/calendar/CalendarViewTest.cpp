// The month view: its rows and columns, what each day cell shows, the wheel, the servings of
// the days and the selections it hands to the host's services.
#include <gtest/gtest.h>

#include "host/model/RTCObjectSort.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/AFXStandardIds.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "resources/CalendarResources.h"
#include "resources/ServingsDialogIds.h"
#include "selection/RZMenuSelection.h"
#include "selection/RZSimpleSelection.h"
#include "tests/calendar/MonthViewFixture.h"
#include "tests/services/RecordingServices.h"

namespace {

// Six days after the fixture's today: row 3, column 2 of the month shown, where row 2 starts on
// Monday 6 March.
const long kTuesday14 = RZMakeDate(2000, 3, 14);

// Checks the view through the list of its drawing operations, so texts, colours and rectangles are
// compared rather than pixels. The helpers assign a text to a day by its position and leave the
// calendar itself to the base fixture.
class CalendarViewTest : public MonthViewFixture {
 protected:
  // The texts drawn inside the cell of `date`, top to bottom.
  std::vector<const AFXDisplayOp*> TextsIn(const AFXDisplayList& list, long date) const {
    const CRect cell = RectOf(date);
    std::vector<const AFXDisplayOp*> texts;
    for (const AFXDisplayOp& op : list.Ops()) {
      // A text belongs to the cell that holds its top left corner, even if it runs past the edge.
      // The pointers lead into `list`, which must outlive the result.
      if (op.kind == AFXOpKind::kText && cell.PtInRect(op.rect.TopLeft())) texts.push_back(&op);
    }
    return texts;
  }
  // Filtering by colour separates the two copies of an embossed text, which have the same words.
  std::vector<std::string> TextsOf(const AFXDisplayList& list, long date, COLORREF color) const {
    std::vector<std::string> texts;
    for (const AFXDisplayOp* op : TextsIn(list, date)) {
      if (op->color == color) texts.push_back(op->text);
    }
    return texts;
  }
  // The whole text must match, so "1" does not find "avr. 1"; null when the cell has no such text.
  const AFXDisplayOp* TextOf(const AFXDisplayList& list, long date, const std::string& text) const {
    for (const AFXDisplayOp* op : TextsIn(list, date)) {
      if (op->text == text) return op;
    }
    return nullptr;
  }

  // A meal of `course` holding a line of the recipe.
  void AddRecipeMeal(long date, int course, const std::string& recipe) {
    // `recipe` serves both as the text of the line and as the name in the reference, so it has to
    // be the stored name of the recipe.
    AFXPtrLock<RZMenu> meal = calendar_->GetDay(date)->AddMenu(-1);
    meal->SetCourse(course, "repas");
    AFXPtrLock<RZMenuItem> item = meal->AddItem(-1);
    item->SetType('R');
    item->SetText(recipe);
    item->SetEmbeddedRecipe(RZPersistentReference(kRecipe, recipe));
  }
};

// --- Layout ---

TEST_F(CalendarViewTest, SevenColumnsShareTheWidthAndSixWeeksTheHeightBelowTheHeader) {
  // The widths add up to 701: seven columns of 100 leave one pixel over, and the last column takes
  // it.
  for (unsigned col = 1; col <= 6; ++col) EXPECT_EQ(view_->GetColWidth(col), 100) << col;
  EXPECT_EQ(view_->GetColWidth(7), 101);
  const int header = view_->GetRowHeight(1);
  EXPECT_GT(header, 0);
  const int week = view_->GetRowHeight(2);
  EXPECT_GT(week, 0);
  for (unsigned row = 2; row <= 7; ++row) EXPECT_EQ(view_->GetRowHeight(row), week) << row;
  EXPECT_EQ(header + 6 * week, 406) << "the header takes what the weeks leave";
  // Sharing a height between six equal weeks leaves at most 5 pixels over, so the header may
  // exceed its measured text by less than 6.
  EXPECT_LT(header - view_->GetWeekDayNames().Measure(view_->GetFont()), 6);

  // Four pixels cannot hold seven rows. The weeks stop at one pixel each and the header takes 4,
  // so the rows together are taller than the window.
  view_->MoveWindow(CRect(0, 0, 701, 4));
  // No negative weeks, and none of a line's height either: the grid's rows are a pixel at least.
  for (unsigned row = 2; row <= 7; ++row) EXPECT_EQ(view_->GetRowHeight(row), 1) << row;
  EXPECT_EQ(view_->GetRowHeight(1), 4);
}

// --- What a day shows ---

TEST_F(CalendarViewTest, DayTextsNameTheMonthOnItsFirstDayAndAtTheCornersOfTheWeeks) {
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
  struct Case {
    long date;
    const char* text;
  };
  // The six weeks run from 6 March to 16 April. The month is named in the first cell, in the first
  // cell of the last week and on 1 April; the day after each of these is checked to show its
  // number alone.
  const Case cases[] = {
      {RZMakeDate(2000, 3, 6), "mars 6"},                                        // row 2, column 1
      {RZMakeDate(2000, 3, 7), "7"},      {RZMakeDate(2000, 4, 1), "avr. 1"},    // the first of a month
      {RZMakeDate(2000, 4, 2), "2"},      {RZMakeDate(2000, 4, 10), "avr. 10"},  // row 7, column 1
      {RZMakeDate(2000, 4, 11), "11"},
  };
  for (const Case& c : cases)
    EXPECT_NE(TextOf(list, c.date, c.text), nullptr) << c.text << "\n" << list.DescribeTexts();
}

TEST_F(CalendarViewTest, TheFirstOfAMonthIsFoundInUniversalTimeWhateverTheTimeZone) {
  // One offset on each side of zero: if the day were worked out in local time, midnight would slip
  // to a neighbouring date for one of them. That is why 31 March and 2 April are checked along
  // with the first. The fixture's TearDown restores the offset.
  for (long offset : {-3600L, 5 * 3600L}) {
    RZClock::Instance().SetTimeZoneOffset(offset);
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
    EXPECT_NE(TextOf(list, RZMakeDate(2000, 4, 1), "avr. 1"), nullptr) << offset;
    EXPECT_NE(TextOf(list, RZMakeDate(2000, 4, 2), "2"), nullptr) << offset;
    EXPECT_NE(TextOf(list, RZMakeDate(2000, 3, 31), "31"), nullptr) << offset;
  }
}

TEST_F(CalendarViewTest, ADayWithMealsShowsABoldNumberAndOneLinePerCourseInCourseOrder) {
  PlanDay(kTuesday14, {1, 6, 8});
  // The 15th is touched without being given a meal and must look like a day that was not planned.
  PlanDay(kTuesday14 + kDay, {});
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
  const AFXDisplayOp* number = TextOf(list, kTuesday14, "14");
  ASSERT_NE(number, nullptr);
  EXPECT_TRUE(number->font.IsBold());
  EXPECT_EQ(number->color, RGB(0, 0, 0));
  // PlanDay names each meal "repas", so these texts show that the view takes its names from the
  // course numbers 1, 6 and 8.
  const std::vector<std::string> lines = {" Petit déjeuner", " Dîner", " Boisson du soir"};
  std::vector<const AFXDisplayOp*> drawn;
  for (const std::string& line : lines) {
    const AFXDisplayOp* op = TextOf(list, kTuesday14, line);
    ASSERT_NE(op, nullptr) << line << "\n" << list.DescribeTexts();
    EXPECT_EQ(op->font.GetFace(), kSmallFontsFace);
    EXPECT_GE(op->rect.top, number->rect.bottom) << "below the day number";
    drawn.push_back(op);
  }
  EXPECT_LT(drawn[0]->rect.top, drawn[1]->rect.top);
  EXPECT_LT(drawn[1]->rect.top, drawn[2]->rect.top);
  // The step from line to line is 1.4 times the text height, cut to a whole pixel: a height of 11
  // gives 15.4, hence 15.
  EXPECT_EQ(drawn[1]->rect.top - drawn[0]->rect.top, static_cast<int>(drawn[0]->rect.Height() * 1.4));

  const AFXDisplayOp* empty = TextOf(list, kTuesday14 + kDay, "15");
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->font.IsBold());
  EXPECT_EQ(TextsIn(list, kTuesday14 + kDay).size(), 1U) << "no course line where there are no meals";
}

TEST_F(CalendarViewTest, TodayIsRedAndEveryOtherDayBlack) {
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
  // Today comes from the fixture's clock, set to 8 March, not from the machine's date.
  EXPECT_EQ(TextsOf(list, kToday, RZCalendarView::kTodayTextColor), (std::vector<std::string>{"8"}));
  EXPECT_EQ(TextsOf(list, kToday + kDay, RGB(0, 0, 0)), (std::vector<std::string>{"9"}));
}

TEST_F(CalendarViewTest, ASelectedDayIsFilledAndItsTextsEmbossed) {
  PlanDay(kTuesday14, {4});
  Select({kTuesday14});
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
  const CRect cell = RectOf(kTuesday14);
  bool filled = false;
  for (const AFXDisplayOp* op : list.FindFills(RZCalendarView::kSelectedFillColor)) {
    // The fill stops 2 pixels short of the cell on each side, so a fill of the whole cell would
    // not match.
    filled = filled || op->rect == CRect(cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2);
  }
  EXPECT_TRUE(filled);
  // Embossing draws each text twice, once in the highlight colour and once in black, so both
  // filters must return the number and the course.
  EXPECT_EQ(TextsOf(list, kTuesday14, RZCalendarView::kHighlightColor), (std::vector<std::string>{"14", " Déjeuner"}));
  EXPECT_EQ(TextsOf(list, kTuesday14, RGB(0, 0, 0)), (std::vector<std::string>{"14", " Déjeuner"}));
}

TEST_F(CalendarViewTest, TheDropTargetIsFramedUntilTheDataLeaves) {
  // Takes a new snapshot at each call, so it reports what the view would draw now and not what an
  // earlier call drew.
  const auto framed = [this] {
    const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
    const CRect cell = RectOf(kTuesday14);
    for (const AFXDisplayOp& op : list.Ops()) {
      // One line of the outer colour that starts inside the cell is enough; the exact shape of the
      // frame is not checked.
      if (op.kind == AFXOpKind::kLine && op.color == RZCalendarView::kDropOuterColor && cell.PtInRect(op.from))
        return true;
    }
    return false;
  };
  // The second argument turns the mark on with 1 and off with 0; the point is the same both times.
  view_->DrawInsertionPoint(PointOf(kTuesday14), 1);
  EXPECT_TRUE(framed());
  view_->DrawInsertionPoint(PointOf(kTuesday14), 0);
  EXPECT_FALSE(framed());
}

TEST_F(CalendarViewTest, CellsBefore1970ShowNothing) {
  // Date 0 is Thursday 1 January 1970, so the week of the first row begins on Monday 29 December
  // 1969, and its first three cells have negative dates.
  view_->SetDisplayDate(0);
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
  CRect before;
  ASSERT_TRUE(view_->GetLocalCellRect(AFXCell(2, 1), before));  // Monday 29 December 1969
  for (const AFXDisplayOp& op : list.Ops()) {
    if (op.kind == AFXOpKind::kText) {
      EXPECT_FALSE(before.PtInRect(op.rect.TopLeft())) << op.text;
    }
  }
  // Shows that the blank cell is not just the result of a view that drew nothing.
  EXPECT_NE(list.FindText("janv. 1"), nullptr);
}

// --- The wheel ---

TEST_F(CalendarViewTest, TheWheelStepsTheMealsWindowsPeriod) {
  AFXRobot robot;
  robot.Wheel(view_, 1);
  robot.Wheel(view_, -1);
  // A positive step asks for the previous period and a negative one for the next. The view does
  // not move by itself here: the host receives the commands and CalendarHost records them.
  EXPECT_EQ(host_->commands, (std::vector<unsigned>{kCmdPreviousPeriod, kCmdNextPeriod}));
}

// --- Servings ---

TEST_F(CalendarViewTest, SettingServingsChangesTheSelectedDaysOrEveryShownDayWithMeals) {
  PlanDay(kTuesday14, {1, 4});
  PlanDay(kTuesday14 + kDay, {6});
  // 1 May lies after 16 April, the last day shown, so neither command may reach it.
  PlanDay(RZMakeDate(2000, 5, 1), {6});  // not shown
  const auto servingsOf = [this](long date) {
    std::vector<int> servings;
    AFXPtrLock<RZDay> day = calendar_->GetDay(date);
    for (int i = 0; i < day->GetMenuCount(); ++i) servings.push_back(day->GetMenu(i)->GetServings());
    return servings;
  };
  {
    AFXRobot robot;
    // The menu choice and the dialog's answers are set up before the click, because both come up
    // while the click is being handled.
    robot.ChoosePopupItem(kCmdSetDayServings);
    robot.ExpectDialog(kSetServingsDialog).SetText(kSetServingsField, "6").Press(IDOK);
    robot.RightClick(view_, PointOf(kTuesday14));
  }
  EXPECT_EQ(SelectedDates(), (std::vector<long>{kTuesday14})) << "the right click selected the day";
  EXPECT_EQ(servingsOf(kTuesday14), (std::vector<int>{6, 6}));
  // PlanDay sets no servings, so the test only asks that the 15th did not become 6 and does not
  // rely on a default.
  EXPECT_NE(servingsOf(kTuesday14 + kDay), (std::vector<int>{6}));
  // Without a selection the command applies to each day shown that has meals, so this time the
  // 14th and the 15th both change.
  view_->UnselectAllCells();
  {
    AFXRobot robot;
    robot.ExpectDialog(kSetServingsDialog).SetText(kSetServingsField, "3").Press(IDOK);
    view_->SendMessage(AFXMessage::Command(kCmdSetDayServings));
  }
  EXPECT_EQ(servingsOf(kTuesday14), (std::vector<int>{3, 3}));
  EXPECT_EQ(servingsOf(kTuesday14 + kDay), (std::vector<int>{3}));
  EXPECT_NE(servingsOf(RZMakeDate(2000, 5, 1)), (std::vector<int>{3}));
}

TEST_F(CalendarViewTest, TheContextMenuEnablesItsItemsAsTheCommandsAre) {
  PlanDay(kTuesday14, {4});
  AFXRobot robot;
  robot.ChoosePopupItem(0);
  // The click falls on the 15th, which has no meals. Servings must stay disabled although the 14th
  // is planned and in view, since a selected day takes precedence over the days shown.
  robot.RightClick(view_, PointOf(kTuesday14 + kDay));
  ASSERT_EQ(robot.GetPopups().size(), 1U);
  std::vector<std::pair<unsigned, bool>> items;
  for (const AFXRobot::MenuItemSeen& item : robot.GetPopups()[0].items) items.emplace_back(item.id, item.enabled);
  EXPECT_EQ(items,
            (std::vector<std::pair<unsigned, bool>>{
                {kCmdEditCut, false}, {kCmdEditCopy, false}, {kCmdEditPaste, false}, {kCmdSetDayServings, false}}));
}

// --- The host's services ---

TEST_F(CalendarViewTest, PublishingTwoDaysHandsOverADayASectionAndEveryRecipeLine) {
  AFXPtrLock<RZRecipe> tarte = MakeRecipe("Tarte");
  AFXPtrLock<RZRecipe> soupe = MakeRecipe("Soupe");
  AddRecipeMeal(kTuesday14, 4, "Tarte");
  AddRecipeMeal(kTuesday14 + kDay, 4, "Tarte");
  AddRecipeMeal(kTuesday14 + kDay, 6, "Soupe");
  // Planned but not selected, so it must not become a third section.
  PlanDay(kTuesday14 + 2 * kDay, {4});
  Select({kTuesday14, kTuesday14 + kDay});

  AFXPtrLock<RZRTCObject> owner(calendar_.Get());
  auto* made = new RZMenuSelection(owner);
  // The lock holds the selection, while `made` keeps its concrete type for the calls that
  // RZSelection's type does not give.
  AFXPtrLock<RZSelection> selection = made;
  auto* appendix = new RZSimpleSelection(owner);
  made->SetAppendixSelection(appendix);
  // Filled directly first, so that sections and appendix can be examined before the same days go
  // through Publish.
  view_->FillMenuSelection(made);
  ASSERT_EQ(made->GetSectionCount(), 2);
  std::string title;
  made->GetSectionAt(0)->GetTitle(title);
  EXPECT_EQ(title, "mardi, 14 mars, 2000");
  made->GetSectionAt(1)->GetTitle(title);
  EXPECT_EQ(title, "mercredi, 15 mars, 2000");
  // A section counts days and not meals: the 15th has two meals, yet its section in the published
  // run below also has a size of 1.
  EXPECT_EQ(made->GetSectionAt(0)->GetCount(), 1);
  EXPECT_EQ(appendix->GetObjectType(), kAppendixRecipes);
  // One entry for each recipe line: Tarte on the 14th, then Tarte and Soupe on the 15th.
  EXPECT_EQ(appendix->GetObjectCount(), 3) << "a recipe used twice is listed twice";

  RecordingServices services;
  services.Offer(kMealplanTag, vPublishModal);
  services.Offer(kMealplanTag, vPublish);
  // Both verbs are on offer, so the preference alone decides: 0 runs vPublishModal and 1 runs
  // vPublish.
  RZPreferences::Instance().SetInteger(kPrefPublishing, 0);
  view_->Publish();
  RZPreferences::Instance().SetInteger(kPrefPublishing, 1);
  view_->Publish();
  ASSERT_EQ(services.runs.size(), 2U);
  EXPECT_EQ(services.runs[0].verb, vPublishModal);
  EXPECT_EQ(services.runs[1].verb, vPublish);
  EXPECT_EQ(services.runs[0].call, "Perform");
  ASSERT_EQ(services.runs[0].sections.size(), 2U);
  EXPECT_EQ(services.runs[0].sections[1].size(), 1U);
  EXPECT_EQ(services.live, 0);
}

TEST_F(CalendarViewTest, TheServiceCommandsWaitForADayWithMeals) {
  struct Case {
    const char* name;
    std::vector<long> planned;
    std::vector<long> selected;
    int enabled;
  };
  // With a selection only the selected days count, and one with meals among them is enough;
  // without one, the days shown count. 1 June is planned but beyond the six weeks, so it enables
  // nothing.
  const Case cases[] = {
      {"nothing planned", {}, {}, 0},
      {"a planned day shown", {kTuesday14}, {}, 1},
      {"a planned day, another selected", {kTuesday14}, {kTuesday14 + kDay}, 0},
      {"a planned day selected", {kTuesday14}, {kTuesday14, kTuesday14 + kDay}, 1},
      {"a planned day out of sight", {RZMakeDate(2000, 6, 1)}, {}, 0},
  };
  for (const Case& c : cases) {
    // The cases share one calendar, so the days of the case before are removed first.
    for (long date : calendar_->GetDayDates()) calendar_->DelDay(date);
    for (long date : c.planned) PlanDay(date, {4});
    Select(c.selected);
    // The three commands follow the same rule and must agree in each case.
    EXPECT_EQ(view_->CanPageDesign(), c.enabled) << c.name;
    EXPECT_EQ(view_->CanPublish(), c.enabled) << c.name;
    EXPECT_EQ(view_->CanAddTo(), c.enabled) << c.name;
  }
}

TEST_F(CalendarViewTest, TheShoppingListGetsTheDaysWithAnEmptyTarget) {
  PlanDay(kTuesday14, {4});
  RecordingServices services;
  services.Offer(kDayplanSel, vAddSList);
  view_->AddToShoppingList();
  ASSERT_EQ(services.runs.size(), 1U);
  EXPECT_EQ(services.runs[0].call, "InvokeWithTarget");
  EXPECT_EQ(services.runs[0].subjectKind, kDayplanSel);
  // Equal to a default reference, meaning no particular list is named as the destination.
  EXPECT_TRUE(services.runs[0].target.Equal(RZPersistentReference()));
  // Nothing is selected, so the section comes from the only shown day with meals, the 14th.
  ASSERT_EQ(services.runs[0].sections.size(), 1U);
  EXPECT_EQ(services.runs[0].sections[0].size(), 1U);
}

}  // namespace
