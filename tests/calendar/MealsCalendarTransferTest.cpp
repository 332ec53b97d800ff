// What the meals calendar takes and gives: menus, meal plans, recipes and records dropped or
// pasted onto days, days copied, cut, dragged and moved, and the questions on the way.
#include <gtest/gtest.h>

#include "calendar/RZSimpleCalendarView.h"
#include "clipboard/AFXGlobalClipboard.h"
#include "clipboard/RZClipboardFormats.h"
#include "clipboard/RZRecordWriter.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXMessageBoxWnd.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/clipboard/AFXDataObject.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "observe/AFXChanged.h"
#include "resources/CalendarResources.h"
#include "resources/ServingsDialogIds.h"
#include "selection/RZSimpleSelection.h"
#include "tests/calendar/MonthViewFixture.h"

namespace {

// Dates are midnights counted in seconds, so neighbours are one kDay apart. These are 13 to 16
// March 2000, in the second week the month view shows.
const long kTuesday = RZMakeDate(2000, 3, 14);
const long kWednesday = kTuesday + kDay;
const long kThursday = kTuesday + 2 * kDay;
const long kMonday = kTuesday - kDay;

// Most tests build a data source, drop it on a day and read the calendar back. The number a drop
// returns depends on the format: two day records give 2, two meal plans give 1, and 0 means
// nothing was taken.
class MealsCalendarTransferTest : public MonthViewFixture {
 protected:
  // Drops what `source` offers at the middle of the day's cell.
  int DropOn(long date, AFXDataSource& source) {
    // The data object only lives for this call and reads from the caller's source, which must
    // outlast the drop.
    AFXDataObject data;
    data.Attach(&source);
    return view_->DropData(&data, DROPEFFECT_COPY, PointOf(date));
  }

  AFXPtrLock<RZMenu> MenuOfCourse(const std::string& name, int course, const std::vector<std::string>& lines) {
    AFXPtrLock<RZMenu> menu = MakeMenu(name, 4);
    // The course name is a dummy, so a test can tell whether a meal kept it or took the name that
    // belongs to the course number.
    menu->SetCourse(course, "cours");
    // Lines are appended in the order given, so empty strings at the end of the list become
    // trailing empty lines.
    for (const std::string& line : lines) menu->AddItem(-1)->SetText(line);
    return menu;
  }

  // A record stream holding these records.
  static std::unique_ptr<AFXDataSource> Records(unsigned format,
                                                const std::vector<std::pair<RTCTag, RTCPropertyList>>& records) {
    RZRecordWriter writer;
    // The order of the pairs is the order in the stream, which decides the day each record lands
    // on.
    for (const auto& [tag, list] : records) writer.Add(tag, 0, list);
    auto source = std::make_unique<AFXDataSource>();
    // EXPECT and not ASSERT, since ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(source->CacheGlobalData(format, writer.ToGlobal()));
    return source;
  }

  // Each caller plans the day first, as the list is read through the day itself.
  RTCPropertyList DayList(long date) { return *calendar_->GetDay(date)->GetPropertyList(); }
};

// --- Menus ---

TEST_F(MealsCalendarTransferTest, ADinnerOnAnEmptyDayFillsTheDinnerOfItsThreeMeals) {
  AFXPtrLock<RZMenu> dinner = MenuOfCourse("Soirée", 6, {"Gratin"});
  auto source = References(RZClipboardFormats::kMenuListName, {dinner.Get()});
  EXPECT_EQ(DropOn(kTuesday, *source), 1);
  // The empty day receives its usual breakfast, lunch and dinner (1, 4, 6), and the dropped menu
  // of course 6 fills the third.
  EXPECT_EQ(Courses(kTuesday), (std::vector<int>{1, 4, 6}));
  AFXPtrLock<RZMenu> meal = calendar_->GetDay(kTuesday)->GetMenu(2);
  // "Soirée" and "cours" both give way to the name of the course. The leading space is part of
  // that name.
  EXPECT_EQ(meal->GetTitle(), " Dîner");
  EXPECT_EQ(meal->GetCourseName(), " Dîner");
  EXPECT_EQ(meal->GetItem(0)->GetText(), "Gratin");
  EXPECT_EQ(calendar_->GetDay(kTuesday)->GetMenu(0)->GetTitle(), " Petit déjeuner");
}

TEST_F(MealsCalendarTransferTest, ASecondMealOfACourseReplacesTheFirstOnlyOnYes) {
  AFXPtrLock<RZMenu> un = MenuOfCourse("Un", 6, {"Gratin"});
  AFXPtrLock<RZMenu> deux = MenuOfCourse("Deux", 6, {"Ragoût"});
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    // The first round leaves a dinner behind; without this the second round's first drop would
    // already raise the question.
    calendar_->DelDay(kTuesday);
    auto first = References(RZClipboardFormats::kMenuListName, {un.Get()});
    // No question is scripted for this drop, because the day has no dinner yet.
    DropOn(kTuesday, *first);
    AFXRobot robot;
    robot.ExpectMessageBox(kStrReplaceMeal, answer);
    auto second = References(RZClipboardFormats::kMenuListName, {deux.Get()});
    EXPECT_EQ(DropOn(kTuesday, *second), answer == IDYES ? 1 : 0);
    robot.Verify();
    ASSERT_NE(robot.GetLastMessageBox(), nullptr);
    // The two spaces after "menu" are the sentence's own and the one that begins the course name.
    // The first sentence uses another form, with an article and no extra space.
    EXPECT_EQ(robot.GetLastMessageBox()->text,
              "Cette organisation quotidienne contient déjà un Dîner.  Souhaitez-vous remplacer le repas existant par "
              "le nouveau menu  Dîner ?");
    EXPECT_EQ(robot.GetLastMessageBox()->icon, MB_ICONQUESTION);
    // One entry for each meal: breakfast and lunch stay empty, and only the third depends on the
    // answer.
    EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"", "", answer == IDYES ? "Ragoût" : "Gratin"}));
  }
}

TEST_F(MealsCalendarTransferTest, TheReplaceQuestionGivesEachCourseItsGrammaticalArticle) {
  struct Case {
    int course;
    const char* named;
  };
  const Case cases[] = {{3, "une Collation"}, {5, "un Goûter"}, {7, "un En-cas du soir"}, {8, "une Boisson du soir"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    calendar_->DelDay(kTuesday);
    // The day holds just the course in question, so the menu dropped below meets a meal of its own
    // course.
    PlanDay(kTuesday, {c.course});
    AFXRobot robot;
    robot.ExpectMessageBox(kStrReplaceMeal, IDNO);
    AFXPtrLock<RZMenu> menu = MenuOfCourse(c.named, c.course, {"Pomme"});
    auto source = References(RZClipboardFormats::kMenuListName, {menu.Get()});
    DropOn(kTuesday, *source);
    robot.Verify();
    ASSERT_NE(robot.GetLastMessageBox(), nullptr);
    // The search runs from "déjà " to the full stop, so article and name must both match. The name
    // alone would also be found in the second sentence of the question.
    EXPECT_NE(robot.GetLastMessageBox()->text.find(std::string("déjà ") + c.named + "."), std::string::npos)
        << robot.GetLastMessageBox()->text;
  }
}

TEST_F(MealsCalendarTransferTest, AMenuOfUnknownCourseAsksForOne) {
  // Course 0 stands for no known course, so the drop can't choose a meal by itself.
  AFXPtrLock<RZMenu> menu = MenuOfCourse("Sans cours", 0, {"Tisane"});
  {
    // The block ends this robot and its script before the next one is made.
    AFXRobot robot;
    robot.ExpectDialog(kChooseCourseDialog).Press(IDCANCEL);
    auto source = References(RZClipboardFormats::kMenuListName, {menu.Get()});
    EXPECT_EQ(DropOn(kTuesday, *source), 0) << "a drop that inserted nothing is no drop";
  }
  // The cancelled drop still leaves the day with its three usual meals. They hold no lines, so the
  // day counts as empty.
  EXPECT_EQ(Courses(kTuesday), (std::vector<int>{1, 4, 6}));
  EXPECT_TRUE(calendar_->GetDay(kTuesday)->IsEmpty());
  {
    AFXRobot robot;
    robot.ExpectDialog(kChooseCourseDialog).Press(IDOK);  // the first entry: breakfast
    auto source = References(RZClipboardFormats::kMenuListName, {menu.Get()});
    EXPECT_EQ(DropOn(kTuesday, *source), 1);
  }
  EXPECT_EQ(Courses(kTuesday), (std::vector<int>{1, 4, 6}));
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Tisane", "", ""}));
}

TEST_F(MealsCalendarTransferTest, TheDroppedMenuKeepsItsTrailingEmptyLinesButTheMealDoesNot) {
  AFXPtrLock<RZMenu> lunch = MenuOfCourse("Midi", 4, {"Salade", "", ""});
  auto source = References(RZClipboardFormats::kMenuListName, {lunch.Get()});
  DropOn(kTuesday, *source);
  // Trimming is done on the meal in the calendar and not on the menu it came from: three lines
  // here, one line there.
  EXPECT_EQ(lunch->GetItemCount(), 3) << "the stored menu is left as it was";
  EXPECT_EQ(calendar_->GetDay(kTuesday)->GetMenu(1)->GetItemCount(), 1);
}

TEST_F(MealsCalendarTransferTest, AMealComesBeforeTheFirstMealOfALaterCourse) {
  AFXPtrLock<RZMenu> snack = MenuOfCourse("Goûter", 5, {"Crêpe"});
  AFXPtrLock<RZMenu> evening = MenuOfCourse("Soir", 8, {"Tisane"});
  auto source = References(RZClipboardFormats::kMenuListName, {snack.Get()});
  DropOn(kTuesday, *source);
  // The snack, course 5, goes in front of dinner, the first meal with a higher course number.
  EXPECT_EQ(Courses(kTuesday), (std::vector<int>{1, 4, 5, 6}));
  auto drink = References(RZClipboardFormats::kMenuListName, {evening.Get()});
  DropOn(kTuesday, *drink);
  // No meal has a course above 8, so this one goes to the end.
  EXPECT_EQ(Courses(kTuesday), (std::vector<int>{1, 4, 5, 6, 8}));
}

// --- Meal plans ---

TEST_F(MealsCalendarTransferTest, TwoPlansAreLaidOneAfterTheOther) {
  // Two days, then one day with text and two empty ones: the text lands on Monday, Tuesday and
  // Wednesday, and nothing is written on Thursday.
  AFXPtrLock<RZPlanner> first = MakePlan("Semaine", {"Lundi", "Mardi"});
  AFXPtrLock<RZPlanner> second = MakePlan("Suite", {"Jeudi", "", ""});
  auto source = References(RZClipboardFormats::kMealPlanListName, {first.Get(), second.Get()});
  // The answer is 1 for two plans and three days: it tells that the drop was taken, not how much
  // was laid.
  EXPECT_EQ(DropOn(kMonday, *source), 1);
  EXPECT_EQ(FirstLines(kMonday), (std::vector<std::string>{"Lundi"}));
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Mardi"}));
  EXPECT_EQ(FirstLines(kWednesday), (std::vector<std::string>{"Jeudi"}));
  EXPECT_EQ(calendar_->DayExists(kThursday), 0) << "trailing empty days are not laid";
  EXPECT_EQ(calendar_->GetDay(kTuesday)->GetDate(), kTuesday) << "a laid day carries its own date";
}

TEST_F(MealsCalendarTransferTest, APlanOverDaysWithMealsAsksOnceAndNoLeavesThem) {
  PlanDay(kTuesday, {4}, "Ancien");
  PlanDay(kWednesday, {4}, "Ancien");
  AFXPtrLock<RZPlanner> plan = MakePlan("Semaine", {"Lundi", "Mardi", "Mercredi"});
  AFXRobot robot;
  // Two of the three days hold meals, yet one question covers the whole plan.
  robot.ExpectMessageBox(kStrReplaceAllData, IDNO);
  auto source = References(RZClipboardFormats::kMealPlanListName, {plan.Get()});
  EXPECT_EQ(DropOn(kMonday, *source), 0);
  robot.Verify();
  // No refuses the plan as a whole. Monday had no meals to lose and is still not written.
  EXPECT_EQ(calendar_->DayExists(kMonday), 0);
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Ancien"}));
}

TEST_F(MealsCalendarTransferTest, AnAllEmptyPlanAddedToADayWithMealsChangesNothingAndAsksNothing) {
  PlanDay(kTuesday, {4}, "Ancien");
  // The selected day is where the plan is to start, so no date has to be asked for.
  Select({kTuesday});
  // Both days of the plan are empty and trailing empty days are not laid, so nothing is left that
  // could replace Tuesday's meal.
  view_->AddPlanToCalendar(MakePlan("Vide", {"", ""}));
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Ancien"}));
}

// --- Recipes ---

TEST_F(MealsCalendarTransferTest, ARecipeOffersTheWeekAndAddsNothing) {
  AFXPtrLock<RZRecipe> recipe = MakeRecipe("Tarte");
  for (int answer : {IDNO, IDYES}) {
    SCOPED_TRACE(answer == IDYES ? "yes" : "no");
    // The host keeps adding to this list, so it is cleared to count this round's requests alone.
    host_->shown.clear();
    AFXRobot robot;
    robot.ExpectMessageBox(kStrRecipeOnWeekOnly, answer);
    auto source = References(RZClipboardFormats::kRecipeListName, {recipe.Get()});
    EXPECT_EQ(DropOn(kThursday, *source), answer == IDYES ? 1 : 0) << "a refused recipe was not taken";
    robot.Verify();
    // The request to show the day waits in the event queue. It is run for the No as well, or the
    // list would be empty there whatever the view had done.
    AFXEventQueue::Instance().RunUntilIdle();
    EXPECT_EQ(calendar_->DayExists(kThursday), 0);
    if (answer == IDYES) {
      ASSERT_EQ(host_->shown.size(), 1U);
      EXPECT_EQ(static_cast<long>(host_->shown[0].from), kThursday);
      EXPECT_EQ(static_cast<long>(host_->shown[0].to), kThursday);
      // After the Yes the view's own date has also moved to the day of the drop.
      EXPECT_EQ(view_->GetDate(), kThursday);
    } else {
      EXPECT_TRUE(host_->shown.empty());
    }
  }
}

// A window from which a press drags a recipe, moving it when the target allows.
class RecipePad : public CWnd {
 public:
  std::unique_ptr<AFXDataSource> source;
  std::vector<DROPEFFECT> results;

 protected:
  void OnLButtonDown(unsigned /*flags*/, CPoint point) override {
    // As in MFC, the rectangle is in screen coordinates and the drag starts once the pointer
    // leaves it: ten pixels square around the press.
    CRect start(point.x - 5, point.y - 5, point.x + 5, point.y + 5);
    ClientToScreen(&start);
    // A move is offered along with a copy, so the result shows which of the two the target chose.
    results.push_back(source->DoDragDrop(DROPEFFECT_COPY | DROPEFFECT_MOVE, &start));
  }
};

TEST_F(MealsCalendarTransferTest, ARecipeMovedOntoADayOnlyShowsTheWeekAndStaysWhereItCameFrom) {
  AFXPtrLock<RZRecipe> recipe = MakeRecipe("Tarte");
  // The month view ends at x = 701, so a pad starting at 710 covers none of its days.
  auto* pad = host_->Add<RecipePad>(CRect(710, 0, 800, 50), 9300);
  pad->source = References(RZClipboardFormats::kRecipeListName, {recipe.Get()});
  for (int answer : {IDYES, IDNO}) {
    AFXRobot robot;
    robot.ExpectDrag().MoveTo(view_, PointOf(kThursday)).Drop();
    robot.ExpectMessageBox(kStrRecipeOnWeekOnly, answer);
    // The press runs the whole drag inside the pad's handler, so the drop and the answer must be
    // scripted before it. Each round adds one result to the pad, in the order Yes, No.
    robot.DragFrom(pad, CPoint(20, 20));
  }
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_EQ(pad->results, (std::vector<DROPEFFECT>{DROPEFFECT_COPY, DROPEFFECT_NONE}))
      << "a move that showed the week took nothing away; a refused recipe was no drop";
}

// --- Records ---

TEST_F(MealsCalendarTransferTest, DayRecordsOverTwoDaysWithMealsAskTwiceAndANoChangesNothing) {
  PlanDay(kMonday, {4}, "Lundi");
  PlanDay(kTuesday, {4}, "Mardi");
  PlanDay(kWednesday, {4}, "Mercredi");
  // The stream is made before the drops and holds Monday's and Tuesday's days as they are now.
  // Dropped on Tuesday, they land on Tuesday and Wednesday.
  auto records =
      Records(RZClipboardFormats::DayRecords(), {{kDayplan, DayList(kMonday)}, {kDayplan, DayList(kTuesday)}});
  const RTCPropertyList before = DayList(kWednesday);
  {
    AFXRobot robot;
    // Each day that would be overwritten gets its own question, unlike a meal plan. The No to the
    // second also cancels the first, to which the answer was Yes.
    robot.ExpectMessageBox(kStrReplaceAllData, IDYES).ExpectMessageBox(kStrReplaceAllData, IDNO);
    EXPECT_EQ(DropOn(kTuesday, *records), 0);
  }
  // Still the old meal: nothing is written until the last question has been answered.
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Mardi"}));
  EXPECT_EQ(DayList(kWednesday), before);
  {
    AFXRobot robot;
    robot.ExpectMessageBox(kStrReplaceAllData, IDYES).ExpectMessageBox(kStrReplaceAllData, IDYES);
    // For day records the answer is the number of days written.
    EXPECT_EQ(DropOn(kTuesday, *records), 2);
  }
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Lundi"}));
  // Tuesday's own day was overwritten by this drop, but its copy in the stream reaches Wednesday
  // intact.
  EXPECT_EQ(FirstLines(kWednesday), (std::vector<std::string>{"Mardi"}));
  EXPECT_EQ(calendar_->GetDay(kWednesday)->GetDate(), kWednesday) << "a pasted day takes the date it lands on";
}

TEST_F(MealsCalendarTransferTest, RecordsOfAnotherKindEndTheStream) {
  PlanDay(kMonday, {4}, "Lundi");
  RTCPropertyList item;
  item.SetText(kTextTag, 0, "intrus");
  // Reading stops at the menu item in the middle. The day after it is neither laid on Wednesday
  // nor carried over to Thursday.
  auto records = Records(RZClipboardFormats::DayRecords(),
                         {{kDayplan, DayList(kMonday)}, {kMenuItem, item}, {kDayplan, DayList(kMonday)}});
  EXPECT_EQ(DropOn(kTuesday, *records), 1);
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Lundi"}));
  EXPECT_EQ(calendar_->DayExists(kWednesday), 0);
  EXPECT_EQ(calendar_->DayExists(kThursday), 0);
}

TEST_F(MealsCalendarTransferTest, ADayRecordOfOddEntriesIsWrittenAndDrawnWithoutHarm) {
  // Data from the clipboard may have values of the wrong type, so both writing the day and drawing
  // it have to cope with them.
  RTCPropertyList odd;
  odd.SetInteger(kMenuTag, 0, 5);    // a meal that is a number
  odd.SetText(kDateTag, 0, "hier");  // a date that is a text
  // Index 7 after index 0 leaves 1 to 6 without a value.
  odd.SetInteger(kMenuTag, 7, -1);   // a gap before the last meal
  auto records = Records(RZClipboardFormats::DayRecords(), {{kDayplan, odd}});
  EXPECT_EQ(DropOn(kTuesday, *records), 1);
  // The date that was a text is replaced by the date of the cell.
  EXPECT_EQ(calendar_->GetDay(kTuesday)->GetDate(), kTuesday);
  // Painting goes through the odd meals too, and must still get as far as the day's number.
  const AFXDisplayList list = AFXWindowPainter::Snapshot(*view_);
  EXPECT_NE(list.FindText("14"), nullptr);
}

TEST_F(MealsCalendarTransferTest, MenuRecordsGoInCourseOrderAndAskBeforeReplacing) {
  PlanDay(kTuesday, {4}, "Midi");
  RTCPropertyList breakfast;
  breakfast.SetInteger(kCourseTag, 0, 1);
  RTCPropertyList lunch;
  lunch.SetInteger(kCourseTag, 0, 4);
  auto records = Records(RZClipboardFormats::MenuRecords(), {{kMenuTag, breakfast}, {kMenuTag, lunch}});
  AFXRobot robot;
  // One question for two records: Tuesday has no breakfast to replace, only a lunch.
  robot.ExpectMessageBox(kStrReplaceAllData, IDNO);
  // Menu records are written one at a time, so breakfast is already in when lunch is refused. Day
  // records, by contrast, are all taken or all refused.
  EXPECT_EQ(DropOn(kTuesday, *records), 1) << "the records before the No stay";
  EXPECT_EQ(Courses(kTuesday), (std::vector<int>{1, 4}));
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"", "Midi"}));
}

// --- Where drops land ---

TEST_F(MealsCalendarTransferTest, DropsOnTheHeaderOutsideTheCellsOrOutsideTheCalendarYearsAreRefused) {
  AFXPtrLock<RZMenu> menu = MenuOfCourse("Midi", 4, {"Salade"});
  auto source = References(RZClipboardFormats::kMenuListName, {menu.Get()});
  AFXDataObject data;
  data.Attach(source.get());
  CRect header;
  // Row 1 holds the headings, and the weeks begin at row 2.
  ASSERT_TRUE(view_->GetLocalCellRect(AFXCell(1, 3), header));
  EXPECT_EQ(view_->DropData(&data, DROPEFFECT_COPY, header.CenterPoint()), 0);
  // x = 800 is past the right edge of the 701 pixel window, where there is no cell.
  EXPECT_EQ(view_->DropData(&data, DROPEFFECT_COPY, CPoint(800, 100)), 0);
  view_->SetDisplayDate(0);  // the week of 1 January 1970 starts in 1969
  CRect before1970;
  // The first cell of the first week is Monday 29 December 1969. It is drawn like other cells but
  // takes no meals.
  ASSERT_TRUE(view_->GetLocalCellRect(AFXCell(2, 1), before1970));
  EXPECT_EQ(view_->DropData(&data, DROPEFFECT_COPY, before1970.CenterPoint()), 0);
  EXPECT_TRUE(calendar_->GetDayDates().empty()) << "no day was written out of sight";
}

// --- Copy, cut, paste, delete ---

TEST_F(MealsCalendarTransferTest, CopyAndDeleteAreEnabledWhenAnySelectedDayHasMeals) {
  PlanDay(kWednesday, {4});
  struct Case {
    std::vector<long> selected;
    bool enabled;
  };
  // One day with meals is enough: an empty Tuesday next to Wednesday does not disable the
  // commands.
  const Case cases[] = {{{}, false}, {{kTuesday}, false}, {{kTuesday, kWednesday}, true}, {{kWednesday}, true}};
  for (const Case& c : cases) {
    Select(c.selected);
    EXPECT_EQ(view_->CanCopy(), c.enabled) << c.selected.size();
    EXPECT_EQ(view_->AnySelectedDayHasMeals(), c.enabled);
  }
}

TEST_F(MealsCalendarTransferTest, CopiedDaysPasteFromTheFirstSelectedCell) {
  PlanDay(kMonday, {4}, "Lundi");
  PlanDay(kWednesday, {6}, "Mercredi");
  // Tuesday is selected but has no day in the calendar, so two days are copied, not three.
  Select({kMonday, kTuesday, kWednesday});
  view_->Copy();
  EXPECT_TRUE(AFXGlobalClipboard::Get().IsFormatAvailable(RZClipboardFormats::DayRecords()));
  Select({RZMakeDate(2000, 3, 20)});
  EXPECT_TRUE(view_->CanPaste());
  view_->Paste();
  EXPECT_EQ(FirstLines(RZMakeDate(2000, 3, 20)), (std::vector<std::string>{"Lundi"}));
  // Pasted days follow one another without the gaps they had: Wednesday's meal lands on the 21st,
  // not on the 22nd.
  EXPECT_EQ(FirstLines(RZMakeDate(2000, 3, 21)), (std::vector<std::string>{"Mercredi"}))
      << "the empty Tuesday was not copied";
  EXPECT_TRUE(SelectedDates().empty()) << "a paste unselects the cells";
}

TEST_F(MealsCalendarTransferTest, CutTakesTheSelectedDaysAndTellsTheCalendarsFollowers) {
  PlanDay(kMonday, {4}, "Lundi");
  // Attached after the day is planned, so only the cut is counted.
  NoticeCounter follower(calendar_.Get());
  Select({kMonday});
  view_->Cut();
  EXPECT_EQ(calendar_->DayExists(kMonday), 0);
  EXPECT_EQ(follower.notices, 1);
  Select({kThursday});
  // The calendar no longer has the day, so the clipboard must hold its contents and not just point
  // to it.
  view_->Paste();
  EXPECT_EQ(FirstLines(kThursday), (std::vector<std::string>{"Lundi"}));
}

// --- Dragging days ---

TEST_F(MealsCalendarTransferTest, DaysMovedOntoAnOverlappingRangeKeepEveryDay) {
  PlanDay(kTuesday, {4}, "Mardi");
  PlanDay(kWednesday, {4}, "Mercredi");
  PlanDay(kThursday, {4}, "Jeudi");
  Select({kTuesday, kWednesday, kThursday});
  AFXRobot robot;
  // The drag starts on Wednesday's cell, but the first selected day lands on the drop cell:
  // Tuesday goes to Monday, and the others follow.
  robot.ExpectDrag().MoveTo(view_, PointOf(kMonday)).Drop();
  // Two questions, for Tuesday and Wednesday; Monday is empty.
  robot.ExpectMessageBox(kStrReplaceAllData, IDYES).ExpectMessageBox(kStrReplaceAllData, IDYES);
  robot.DragFrom(view_, PointOf(kWednesday));
  robot.Verify();
  EXPECT_EQ(FirstLines(kMonday), (std::vector<std::string>{"Mardi"}));
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Mercredi"}));
  EXPECT_EQ(FirstLines(kWednesday), (std::vector<std::string>{"Jeudi"}));
  // Only Thursday is removed. Tuesday and Wednesday were also sources, but they now hold moved
  // days, and deleting all three would lose those.
  EXPECT_EQ(calendar_->DayExists(kThursday), 0);
}

TEST_F(MealsCalendarTransferTest, DraggedDaysLeaveTheirPlaceWhenMovedAndStayWhenCopied) {
  const long nextMonday = kMonday + 7 * kDay;
  for (unsigned keys : {0U, static_cast<unsigned>(MK_CONTROL)}) {
    const bool copy = keys == MK_CONTROL;
    SCOPED_TRACE(copy ? "copy" : "move");
    // The first round leaves a day on the next Monday, which would raise a question in the second.
    for (long date : calendar_->GetDayDates()) calendar_->DelDay(date);
    PlanDay(kTuesday, {4}, "Mardi");
    Select({kTuesday});
    AFXRobot robot;
    robot.ExpectDrag().MoveTo(view_, PointOf(nextMonday), keys).Drop();
    robot.DragFrom(view_, PointOf(kTuesday));
    robot.Verify();
    EXPECT_EQ(FirstLines(nextMonday), (std::vector<std::string>{"Mardi"}));
    // The Control key at the drop makes it a copy, and only a move takes the day from its old
    // place.
    EXPECT_EQ(calendar_->DayExists(kTuesday), copy ? 1 : 0);
    ASSERT_EQ(robot.GetDrags().size(), 1U);
    EXPECT_EQ(robot.GetDrags()[0].formats, (std::vector<unsigned>{RZClipboardFormats::DayRecords()}));
    // Both effects are offered in both rounds: the target picks one from the key, the source
    // doesn't.
    EXPECT_EQ(robot.GetDrags()[0].allowedEffects, DROPEFFECT_COPY | DROPEFFECT_MOVE);
  }
}

TEST_F(MealsCalendarTransferTest, DaysMovedOntoTheMiniCalendarOfTheSameCalendarKeepEveryDay) {
  // It stands to the right of the month view, under the same host and with the same calendar.
  auto* mini = host_->Add<RZSimpleCalendarView>(CRect(710, 0, 920, 140), 9207);
  PlanDay(kTuesday, {4}, "Mardi");
  PlanDay(kWednesday, {4}, "Mercredi");
  Select({kTuesday, kWednesday});
  CRect monday;
  ASSERT_TRUE(mini->GetLocalCellRect(mini->Find(kMonday), monday));
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(mini, monday.CenterPoint()).Drop();
  // The days land on Monday and Tuesday, and only Tuesday holds a meal.
  robot.ExpectMessageBox(kStrReplaceAllData, IDYES);
  robot.DragFrom(view_, PointOf(kTuesday));
  robot.Verify();
  EXPECT_EQ(FirstLines(kMonday), (std::vector<std::string>{"Mardi"}));
  // The drop was written by another view than the one that started the drag. Tuesday must still be
  // known as a target, or removing the moved days would delete what has just landed there.
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Mercredi"}));
  EXPECT_EQ(calendar_->DayExists(kWednesday), 0);
}

TEST_F(MealsCalendarTransferTest, DaysDraggedOntoTheirOwnCellsAreRefused) {
  PlanDay(kTuesday, {4}, "Mardi");
  // Wednesday is selected but empty. Were the drop not refused, Tuesday's meal would move there
  // without a question.
  Select({kTuesday, kWednesday});
  AFXRobot robot;
  robot.ExpectDrag().MoveTo(view_, PointOf(kWednesday)).Drop();
  robot.DragFrom(view_, PointOf(kTuesday));
  robot.Verify();
  EXPECT_EQ(FirstLines(kTuesday), (std::vector<std::string>{"Mardi"}));
  EXPECT_EQ(calendar_->DayExists(kWednesday), 0);
}

// --- Adding from the Meals window ---

TEST_F(MealsCalendarTransferTest, AddingAMenuWithNoDaySelectedAsksForTheDay) {
  AFXPtrLock<RZMenu> menu = MenuOfCourse("Midi", 4, {"Salade"});
  {
    AFXRobot robot;
    robot.ExpectDialog(kSelectADayDialog).Press(IDCANCEL);
    view_->AddMenuToCalendar(menu);
  }
  EXPECT_TRUE(calendar_->GetDayDates().empty());
  {
    AFXRobot robot;
    robot.ExpectDialog(kSelectADayDialog).Press(IDOK);
    view_->AddMenuToCalendar(menu);
  }
  // OK without a click takes the day the dialog opens on, today. The menu fills lunch, the second
  // of the usual three meals.
  EXPECT_EQ(FirstLines(kToday), (std::vector<std::string>{"", "Salade", ""}));
}

// --- Keeping the selection on its dates ---

TEST_F(MealsCalendarTransferTest, MovingTheDisplayDateKeepsTheSelectedDatesSelected) {
  const long sunday12 = RZMakeDate(2000, 3, 12);       // the last column
  const long sunday16April = RZMakeDate(2000, 4, 16);  // the last cell: it leaves the grid
  struct Case {
    const char* name;
    long display;  // asked for
    long shownFrom;
    std::vector<long> selectedAfter;  // those still shown
  };
  // Six weeks from 6 March end on 16 April. A week back shows 28 February to 9 April, without the
  // 16th; a week on shows 13 March to 23 April, without 12 March; six weeks on starts at 17 April,
  // after all three.
  const Case cases[] = {
      {"a week back", kMonday6March - 7 * kDay, kMonday6March - 7 * kDay, {sunday12, kTuesday}},
      {"a week on", kMonday6March + 7 * kDay, kMonday6March + 7 * kDay, {kTuesday, sunday16April}},
      // A date in the middle of a week shows that week: the shift is the display's own.
      {"to a Thursday a week on", kMonday6March + 10 * kDay, kMonday6March + 7 * kDay, {kTuesday, sunday16April}},
      {"six weeks on", kMonday6March + 42 * kDay, kMonday6March + 42 * kDay, {}},
  };
  for (const Case& c : cases) {
    // Each case starts from the same week, so its shift is the one written in the table.
    view_->SetDisplayDate(kMonday6March);
    Select({sunday12, kTuesday, sunday16April});
    view_->SetDisplayDate(c.display);
    EXPECT_EQ(view_->GetDisplayDate(), c.shownFrom) << c.name;
    EXPECT_EQ(SelectedDates(), c.selectedAfter) << c.name;
  }
}

TEST_F(MealsCalendarTransferTest, WeekStepsStopAtTheCalendarsYears) {
  // A date outside the years is first brought back to the nearest valid one, then to the Monday of
  // its week. That is why the display may start in 1969 although 1 January 1970 is the earliest
  // date.
  view_->SetDisplayDate(kCalendarLastDate + 3 * 7 * kDay);
  EXPECT_EQ(view_->GetDisplayDate(), RZMakeDate(2037, 12, 28)) << "the week of 31 December 2037";
  view_->SetDisplayDate(-3 * 7 * kDay);
  EXPECT_EQ(view_->GetDisplayDate(), RZMakeDate(1969, 12, 29)) << "the week of 1 January 1970";
}

// --- Handing days to a service ---

TEST_F(MealsCalendarTransferTest, TheServicesGetTheSelectedDaysWithMealsOrEveryShownOne) {
  PlanDay(kMonday, {4});
  PlanDay(kWednesday, {4});
  PlanDay(RZMakeDate(2000, 6, 1), {4});  // not shown
  struct Case {
    std::vector<long> selected;
    std::vector<long> handed;
  };
  // With nothing selected, the shown days that have meals are handed over, so 1 June is left out.
  // A selection of empty days gives an empty list and does not fall back to all of them.
  const Case cases[] = {{{}, {kMonday, kWednesday}}, {{kWednesday, kThursday}, {kWednesday}}, {{kThursday}, {}}};
  for (const Case& c : cases) {
    Select(c.selected);
    auto* made = new RZSimpleSelection(AFXPtrLock<RZRTCObject>(calendar_.Get()));
    // The lock holds the object for the round, while the plain pointer gives access to the methods
    // of its own class.
    AFXPtrLock<RZSelection> selection = made;
    view_->FillSelection(*made);
    EXPECT_EQ(made->GetObjectType(), kDayplanSel);
    EXPECT_EQ(made->GetClipboardFormat(), RZClipboardFormats::DayRecords());
    ASSERT_EQ(made->GetSectionCount(), 1);
    RTCRCPtr<RTCSortSectionList> section = made->GetSectionAt(0);
    std::vector<long> handed;
    for (int i = 0; i < section->GetCount(); ++i) {
      // Keys are dates stored as unsigned 32-bit numbers.
      std::uint32_t key = 0;
      section->GetKeyAt(i, key);
      handed.push_back(static_cast<long>(key));
    }
    EXPECT_EQ(handed, c.handed) << c.selected.size();
  }
}

// --- Following the calendar ---

TEST_F(MealsCalendarTransferTest, EveryChangeIsOneNoticeThatTheViewItselfDoesNotGet) {
  NoticeCounter follower(calendar_.Get());
  AFXPtrLock<RZMenu> lunch = MenuOfCourse("Midi", 4, {"Salade"});
  auto source = References(RZClipboardFormats::kMenuListName, {lunch.Get()});
  // Clears what is still waiting to be painted, so an update rectangle found later comes from the
  // drop.
  view_->ValidateRect();
  DropOn(kTuesday, *source);
  // The drop creates the day, gives it three meals and fills one, and followers hear of it once.
  EXPECT_EQ(follower.notices, 1);
  EXPECT_FALSE(view_->GetUpdateRect().IsRectEmpty()) << "the view redraws itself";
  EXPECT_TRUE(calendar_->IsModified());
  // The change stays marked as modified until the idle tasks run.
  RZObjectFactory::Instance().RunIdleTasks();
  EXPECT_FALSE(calendar_->IsModified()) << "the host commits the change once the program is idle";
}

}  // namespace
