// The Meals window's calendar weeks in the meal-plan editor, its month, its mini calendar and
// its navigation: the week a day belongs to, the default meals of the days shown, what a
// declined save leaves, the calendars' range, a new first day of the week, the buttons shown
// in each display mode, the two buttons under the lists and the tooltips that follow what is
// shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZWorldMap.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/calendar/AFXCalendarCtrl.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/controls/RZListBox.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/RZRichEdit.h"
#include "menu/RZMenuView.h"
#include "plan/RZShownDays.h"
#include "resources/MealsWindowResources.h"
#include "resources/MenuViewResources.h"
#include "tests/support/CaseName.h"
#include "tests/window/MealsWindowFixture.h"
#include "window/RZMealList.h"
#include "window/RZMenuList.h"
#include "window/RZNewDocument.h"

namespace {

// Dates are counted in seconds from 1 January 1970, so a day is 24 * 3600 = 86400 of them.
constexpr long kDay = 86400;
// Monday 1 March 2021, and the days around it.
constexpr long kMonday1March2021 = 1614556800;
// Each date is an offset in whole days from Monday 1 March, so all of them stay at midnight, as
// the comparisons with the shown days need.
constexpr long kSaturday6March2021 = kMonday1March2021 + 5 * kDay;
constexpr long kSunday7March2021 = kMonday1March2021 + 6 * kDay;
constexpr long kMonday8March2021 = kMonday1March2021 + 7 * kDay;
constexpr long kSunday28February2021 = kMonday1March2021 - kDay;
// Monday 5 January 1970: the first Monday of the calendars.
constexpr long kMonday5January1970 = 4 * kDay;

// Adds to the window fixture the fake parts and the helpers for weeks, dates and plans that the
// tests below share.
class MealsCalendarWeeksTest : public MealsWindowFixture {
 protected:
  // The parts have to be in use before the window opens, since it asks for them while it is being
  // built. The queue is then run dry so that work put off during opening is done before a test
  // looks.
  RZMealsDlg* OpenWithParts() {
    parts_ = &UseParts();
    RZMealsDlg* window = Open();
    if (window != nullptr) AFXEventQueue::Instance().RunUntilIdle();
    return window;
  }

  // The cases below use 0 for Sunday and 1 for Monday.
  static void SetFirstWeekday(int day) { RZPreferences::Instance().SetInteger(kPrefFirstWeekday, day); }

  // The dates of the days the meal-plan editor shows.
  std::vector<long> ShownDates() const {
    std::vector<long> dates;
    RZShownDays& days = parts_->editor->GetShownDays();
    for (unsigned i = 0; i < days.GetCount(); ++i) dates.push_back(days.Get(i)->GetDate());
    return dates;
  }

  // The seven midnights from `start` on, in order, to compare with ShownDates in one go.
  static std::vector<long> Week(long start) {
    std::vector<long> dates;
    for (int d = 0; d < 7; ++d) dates.push_back(start + d * kDay);
    return dates;
  }

  static std::string Text(CWnd* window, unsigned id) { return window->GetDlgItem(id)->GetWindowText(); }

  // The person picks `date` in the mini calendar, which tells the window.
  void ChooseDay(RZMealsDlg* window, long date) {
    // The date is stored before the notice goes out, because the notice carries no date (its last
    // argument is null) and the window has to read it from the mini calendar.
    parts_->mini.date = date;
    window->SendMessage(AFXMessage::Command(kMealsMiniFrame, AFXCalendarCtrl::kNotifyDayChosen, nullptr));
    AFXEventQueue::Instance().RunUntilIdle();
  }

  // The tests compare this pointer with the editor's document and the view's subject, so they
  // count on getting the same calendar from each call.
  static AFXPtrLock<RZCalendar> Calendar() { return RZOpenCalendar(); }

  // The cast gives null if the document is no RZPlanner. The returned lock is built before the
  // temporary one from RZCreateTitledDocument is destroyed, so the plan is held throughout.
  static AFXPtrLock<RZPlanner> MakePlan(const std::string& name) {
    return dynamic_cast<RZPlanner*>(RZCreateTitledDocument(kMealplanTag, name).Get());
  }

  // A window showing the plan `name` from the Planning tab.
  RZMealsDlg* OpenShowingPlan(const std::string& name) {
    // The plan must exist already: the Planning tab is chosen first, then the list is refreshed
    // with `name` as the row to select, and ShowSelectedPlan shows that row. Null means that the
    // window did not open.
    RZMealsDlg* window = OpenWithParts();
    if (window == nullptr) return nullptr;
    window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
    window->GetMealList()->Refresh(0, name.c_str());
    window->ShowSelectedPlan();
    return window;
  }

  FakeMealsParts* parts_ = nullptr;
};

// --- The week of a day ---

struct WeekCase {
  // `chosen` and `start` are midnights: the day picked and the first day of the week that must
  // appear. `what` also becomes the name of the test case.
  const char* what;
  int firstWeekday;
  long chosen;
  long start;
  const char* title;
};

// Found by GoogleTest through overloading, so a failure shows the description instead of the bytes
// of the struct.
void PrintTo(const WeekCase& c, std::ostream* out) { *out << c.what; }

class MealsWeekOfADayTest : public MealsCalendarWeeksTest, public testing::WithParamInterface<WeekCase> {};

// The selected row is the number of days from the start of the week. With Monday first, Sunday 7
// March lies (7 - 1) = 6 days after 1 March and is row 6; with Sunday first it starts its own week
// and is row 0.
TEST_P(MealsWeekOfADayTest, ChoosingADayShowsItsWeekWithItsRowSelected) {
  const WeekCase& c = GetParam();
  SetFirstWeekday(c.firstWeekday);
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // One hour past midnight: the window has to bring the time down to the day, or the dates and the
  // row below would not match.
  ChooseDay(window, c.chosen + 3600);  // any time of the day

  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kPlanShown);
  EXPECT_TRUE(window->ShowsCalendarWeeks());
  EXPECT_EQ(ShownDates(), Week(c.start));
  EXPECT_EQ(window->GetWeekStart(), c.start);
  // The end is the midnight that begins the last day, six days after the start, not the start of
  // the next week.
  EXPECT_EQ(window->GetWeekEnd(), c.start + 6 * kDay);
  EXPECT_EQ(Text(window, kMealsTitleLabel), c.title);
  // Holds for the last case as well, whose week begins on 28 February: the label does not follow
  // the first day of the week.
  EXPECT_EQ(Text(window, kMealsMonthLabel), "mars 2021");
  EXPECT_EQ(parts_->editor->selectedDay, (c.chosen - c.start) / kDay);
  EXPECT_TRUE(parts_->editor->calendarMode);
  EXPECT_TRUE(parts_->editor->IsWindowVisible());
  EXPECT_EQ(parts_->editor->GetDocument(), Calendar().Get());
  EXPECT_EQ(view_->GetSubject(), Calendar().Get());
  EXPECT_EQ(parts_->month->displayDate, parts_->mini.displayDate) << "the month follows the mini calendar";
}

// The same Sunday, 7 March, is tried with both settings: it closes the week of 1 March when Monday
// is first and opens a week when Sunday is. The Saturday case crosses from one month into the
// next.
INSTANTIATE_TEST_SUITE_P(
    Days, MealsWeekOfADayTest,
    testing::Values(
        WeekCase{"Monday first, Sunday 7 March", 1, kSunday7March2021, kMonday1March2021, "mars 01 - mars 07"},
        WeekCase{"Monday first, Monday 8 March", 1, kMonday8March2021, kMonday8March2021, "mars 08 - mars 14"},
        WeekCase{"Sunday first, Sunday 7 March", 0, kSunday7March2021, kSunday7March2021, "mars 07 - mars 13"},
        WeekCase{"Sunday first, Saturday 6 March", 0, kSaturday6March2021, kSunday28February2021,
                 "février 28 - mars 06"}),
    [](const testing::TestParamInfo<WeekCase>& info) { return CaseName(info.param.what); });

// --- Default meals ---

TEST_F(MealsCalendarWeeksTest, OnlyADayWithoutMealsGetsTheDefaultOnesAndNoMealIsRetitled) {
  SetFirstWeekday(1);
  {
    // The meals are made before the window exists, so its first showing of the week meets one
    // empty day, one day with a single meal and one full day. The block lets go of these locks
    // before the window opens.
    AFXPtrLock<RZCalendar> calendar = Calendar();
    // Tuesday: a dinner alone; Wednesday: four meals of their own titles.
    AFXPtrLock<RZMenu> dinner = calendar->GetDay(kMonday1March2021 + kDay)->AddMenu(-1);
    dinner->SetCourse(6, " Dîner");
    dinner->SetTitle("Soupe du soir");
    AFXPtrLock<RZDay> wednesday = calendar->GetDay(kMonday1March2021 + 2 * kDay);
    // 1, 4 and 6 are the courses that an empty day is given below; 5 is a further one, so this day
    // has all the default courses and one more.
    for (int course : {1, 4, 5, 6}) {
      AFXPtrLock<RZMenu> meal = wednesday->AddMenu(-1);
      meal->SetCourse(course, "");
      meal->SetTitle("Repas " + std::to_string(course));
    }
  }
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);

  AFXPtrLock<RZCalendar> calendar = Calendar();
  // Gathers course and title in the order of the day's menus, so the comparisons check the order
  // and the number of meals as well as their names.
  auto meals = [&](long date) {
    std::vector<std::pair<int, std::string>> found;
    AFXPtrLock<RZDay> day = calendar->GetDay(date);
    for (int m = 0; m < day->GetMenuCount(); ++m) found.emplace_back(day->GetMenu(m)->GetCourse(), day->GetMenu(m)->GetTitle());
    return found;
  };
  using Meals = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(meals(kMonday1March2021), (Meals{{1, " Petit déjeuner"}, {4, " Déjeuner"}, {6, " Dîner"}}))
      << "an empty day gets breakfast, lunch and dinner";
  EXPECT_EQ(meals(kMonday1March2021 + kDay), (Meals{{6, "Soupe du soir"}})) << "a lone dinner stays alone, as it was";
  EXPECT_EQ(meals(kMonday1March2021 + 2 * kDay),
            (Meals{{1, "Repas 1"}, {4, "Repas 4"}, {5, "Repas 5"}, {6, "Repas 6"}}))
      << "no meal is retitled";

  // Showing the same week again changes nothing more.
  window->ShowCalendarDays(kMonday8March2021, kMonday8March2021);
  // Going by way of the next week makes this a real change back to the first one. A second round
  // of defaults would give Monday six meals instead of three.
  window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
  // Still breakfast, lunch and dinner, once each.
  EXPECT_EQ(meals(kMonday1March2021).size(), 3u);
  EXPECT_EQ(meals(kMonday1March2021 + kDay).size(), 1u);
}

// --- A declined save changes nothing ---

TEST_F(MealsCalendarWeeksTest, AnEditorThatKeepsItsPlanLeavesTheWindowAsItWas) {
  // The lock keeps the plan alive for the whole test, so its address can be compared before and
  // after the refusal.
  AFXPtrLock<RZPlanner> plan = MakePlan("Vacances");
  RZMealsDlg* window = OpenShowingPlan("Vacances");
  ASSERT_NE(window, nullptr);
  // Without a plan in the editor there would be nothing to refuse, and the checks below would
  // prove little.
  ASSERT_EQ(parts_->editor->GetPlan(), plan.Get());
  const unsigned flags = window->GetStateFlags();
  // From here on the fake turns down SetPlan, SetCalendar and QueryClose alike, so the window is
  // refused whichever of them it asks.
  parts_->editor->refuse = true;  // the person cancels the save question

  // The refusal is tried by both ways in: a direct call and a day picked in the mini calendar.
  window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
  ChooseDay(window, kMonday8March2021);

  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kPlanShown);
  EXPECT_EQ(window->GetStateFlags(), flags) << "no calendar-weeks flag";
  EXPECT_EQ(parts_->editor->GetDocument(), plan.Get());
  EXPECT_FALSE(parts_->editor->calendarMode);
  EXPECT_EQ(view_->GetSubject(), plan.Get());
  // The window has to get the editor's consent before it fills in the days; filling them first
  // would leave entries here.
  EXPECT_EQ(parts_->editor->GetShownDays().GetCount(), 0u);
  EXPECT_EQ(Text(window, kMealsTitleLabel), "");
  EXPECT_EQ(Calendar()->GetDayDates().size(), 0u) << "no calendar day made";
  // Lifted again so that the editor no longer holds up a later closing of the window.
  parts_->editor->refuse = false;
}

TEST_F(MealsCalendarWeeksTest, AMenuEditorThatKeepsItsMenuLeavesTheMenuShown) {
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // A window opened without a document of its own starts on a menu, which is what this test and
  // several below build on.
  ASSERT_EQ(window->GetDisplayMode(), RZMealsDlg::kMenuShown);
  RZMenu* menu = window->GetMenuView()->GetMenu();
  ASSERT_NE(menu, nullptr);
  AFXRobot robot;
  // A typed change marks the menu as modified; an unmodified one would bring no save question and
  // so nothing to cancel.
  robot.Type(dynamic_cast<RZRichEdit*>(window->GetMenuView()->GetDlgItem(kMenuViewServings)), "4");
  ASSERT_TRUE(menu->IsModified());
  // Set up before the call, since the question comes up inside ShowCalendarDays and needs its
  // answer, Cancel, ready by then.
  robot.ExpectMessageBoxText("Voulez-vous enregistrer les modifications de « " + menu->GetTitle() + " » ?", IDCANCEL);
  window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
  robot.Verify();

  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kMenuShown);
  EXPECT_FALSE(window->ShowsCalendarWeeks());
  // The same object as before, not the same menu loaded again.
  EXPECT_EQ(window->GetMenuView()->GetMenu(), menu);
  EXPECT_TRUE(window->GetMenuView()->IsWindowVisible());
  EXPECT_EQ(view_->GetSubject(), menu);
  EXPECT_EQ(parts_->editor->GetShownDays().GetCount(), 0u);
}

// --- The calendars' range ---

TEST_F(MealsCalendarWeeksTest, WeeksOutsideTheCalendarsRangeAreNeverShown) {
  SetFirstWeekday(1);
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  AFXRobot robot;
  // Starts at the very first week that lies wholly in range, so that each step back must be
  // refused.
  window->ShowCalendarDays(kMonday5January1970, kMonday5January1970);
  AFXEventQueue::Instance().RunUntilIdle();
  ASSERT_EQ(window->GetWeekStart(), kMonday5January1970);
  // One week back would be 29 December 1969 and four weeks back earlier still; both clicks must
  // leave the week where it is.
  for (unsigned button : {kMealsPreviousFour, kMealsPrevious}) {
    robot.Click(window->GetDlgItem(button));
    EXPECT_EQ(window->GetWeekStart(), kMonday5January1970) << "button " << button;
  }
  // Thursday 1 January 1970 lies in a week that starts in 1969; Thursday 31 December 2037 in
  // one that ends in 2038.
  for (long date : {0L, kCalendarLastDate}) {
    // Both dates are valid in themselves, but their weeks are not whole: with Monday first, date 0
    // belongs to 29 December 1969 to 4 January 1970, and the last date to 28 December 2037 to 3
    // January 2038.
    window->ShowCalendarDays(date, date);
    EXPECT_EQ(window->GetWeekStart(), kMonday5January1970) << date;
  }
  // A date before 1970 is itself out of range, whatever its week.
  window->ShowCalendarDays(-kDay, -kDay);
  EXPECT_EQ(window->GetWeekStart(), kMonday5January1970);

  // The last whole week of 2037 goes no further.
  const long lastMonday = kCalendarLastDate - 10 * kDay;  // Monday 21 December 2037
  // 21 to 27 December 2037. The week after it runs into January 2038, so neither step forward may
  // move.
  window->ShowCalendarDays(lastMonday, lastMonday);
  ASSERT_EQ(window->GetWeekStart(), lastMonday);
  for (unsigned button : {kMealsNext, kMealsNextFour}) {
    robot.Click(window->GetDlgItem(button));
    EXPECT_EQ(window->GetWeekStart(), lastMonday) << "button " << button;
  }
  for (long date : Calendar()->GetDayDates()) EXPECT_TRUE(AFXIsCalendarDate(date)) << date;
  // 5 to 11 January 1970 and 21 to 27 December 2037, seven days each. A refused week that had made
  // its days first would raise the count.
  EXPECT_EQ(Calendar()->GetDayDates().size(), 14u) << "the two weeks shown, no more";
}

// --- Opening again ---

TEST_F(MealsCalendarWeeksTest, CalendarWeeksShownWhenTheWindowWentComeBackInTheNextOne) {
  SetFirstWeekday(1);
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  ChooseDay(window, kSunday7March2021);
  ASSERT_TRUE(window->ShowsCalendarWeeks());
  Close();
  OpenStore();  // a new run of the program on the same file
  // The parts outlive the window, so the mini calendar would still hold 7 March. Resetting it to
  // date 0 means that the date found below must have been put back by the new window.
  parts_->mini = FakeMiniCalendar();

  window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(parts_->mini.date, kSunday7March2021);
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kPlanShown);
  EXPECT_TRUE(window->ShowsCalendarWeeks());
  EXPECT_EQ(ShownDates(), Week(kMonday1March2021)) << "the week of the mini calendar's day";
  EXPECT_EQ(Text(window, kMealsTitleLabel), "mars 01 - mars 07");
}

TEST_F(MealsCalendarWeeksTest, TheCalendarOpenedInTheViewShowsTheWeekOfTheMiniCalendarsDay) {
  SetFirstWeekday(1);
  // Done by hand instead of through OpenWithParts, because the mini calendar's date has to be in
  // place before the window opens and reads it.
  parts_ = &UseParts();
  parts_->mini.date = kMonday8March2021;
  AFXPtrLock<RZCalendar> calendar = Calendar();
  RZMealsDlg* window = Open(calendar.Get(), kCalendarTag);
  ASSERT_NE(window, nullptr);
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_TRUE(window->ShowsCalendarWeeks());
  EXPECT_EQ(ShownDates(), Week(kMonday8March2021));
  EXPECT_EQ(view_->GetSubject(), calendar.Get());
}

// --- Navigation ---

TEST_F(MealsCalendarWeeksTest, TheArrowsStepTheWeeksAndTheMonth) {
  SetFirstWeekday(1);
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
  AFXEventQueue::Instance().RunUntilIdle();
  AFXRobot robot;
  // The steps build on each other, each starting where the last one ended: 1 March, 8 March, 5
  // April (28 days on), back to 8 March, back to 1 March.
  const struct {
    unsigned button;
    long start;
  } weekSteps[] = {{kMealsNext, kMonday8March2021},
                   {kMealsNextFour, kMonday8March2021 + 28 * kDay},
                   {kMealsPreviousFour, kMonday8March2021},
                   {kMealsPrevious, kMonday1March2021}};
  for (const auto& step : weekSteps) {
    robot.Click(window->GetDlgItem(step.button));
    EXPECT_EQ(window->GetWeekStart(), step.start) << step.button;
    EXPECT_EQ(ShownDates(), Week(step.start)) << step.button;
  }
  EXPECT_EQ(Text(window, kMealsTitleLabel), "mars 01 - mars 07");

  robot.Click(window->GetDlgItem(kMealsMonth));
  ASSERT_EQ(window->GetDisplayMode(), RZMealsDlg::kMonthShown);
  // Gives the month a known first day, so the sums below do not depend on where the switch to the
  // month left it.
  parts_->month->displayDate = kMonday1March2021;
  // The arrows move the month's first day by the same 7 and 28 days. The titles fit the day one
  // week after it: 22 February gives 1 March, so still "mars 2021", while 15 February gives 22
  // February and "février 2021".
  const struct {
    unsigned button;
    long displayDate;
    const char* title;
  } monthSteps[] = {{kMealsNext, kMonday8March2021, "mars 2021"},
                    {kMealsNextFour, kMonday8March2021 + 28 * kDay, "avril 2021"},
                    {kMealsPreviousFour, kMonday8March2021, "mars 2021"},
                    {kMealsPrevious, kMonday1March2021, "mars 2021"},
                    {kMealsPrevious, kMonday1March2021 - 7 * kDay, "mars 2021"},
                    {kMealsPrevious, kMonday1March2021 - 14 * kDay, "février 2021"}};
  for (const auto& step : monthSteps) {
    // Taken anew before each click, so that each one must cause exactly one repaint.
    const int repaints = parts_->month->repaints;
    robot.Click(window->GetDlgItem(step.button));
    EXPECT_EQ(parts_->month->displayDate, step.displayDate) << step.button;
    EXPECT_EQ(Text(window, kMealsTitleLabel), step.title) << step.button;
    EXPECT_EQ(parts_->month->repaints, repaints + 1) << "repainted at once";
  }

  // Set without a notice to the window, so the Week button has to read the date itself. The month
  // stands at 15 February by now, which shows that the week does not come from there.
  parts_->mini.date = kMonday8March2021;
  robot.Click(window->GetDlgItem(kMealsWeek));
  EXPECT_EQ(window->GetWeekStart(), kMonday8March2021) << "the week of the mini calendar's day";
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kPlanShown);
  EXPECT_TRUE(window->ShowsCalendarWeeks());
}

TEST_F(MealsCalendarWeeksTest, TheArrowsStepThroughTheListOfWhatIsShownWrappingAround) {
  for (const char* name : {"Brunch", "Dîner", "Goûter"}) RZCreateTitledDocument(kMenuTag, name);
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // The name picks the row, so the walk begins on the first of the three menus.
  window->GetMenuList()->Refresh(0, "Brunch");
  window->ShowSelectedMenu();
  auto shown = [&] { return window->GetMenuView()->GetMenu()->GetName(); };
  ASSERT_EQ(shown(), "Brunch");
  // Back from the first row wraps to the last, forward from the last wraps to the first, and one
  // more step forward reaches the middle row.
  const struct {
    void (RZMealsDlg::*step)();
    const char* name;
  } steps[] = {{&RZMealsDlg::ShowPrevious, "Goûter"}, {&RZMealsDlg::ShowNext, "Brunch"}, {&RZMealsDlg::ShowNext, "Dîner"}};
  for (const auto& step : steps) {
    (window->*step.step)();
    EXPECT_EQ(shown(), step.name);
    // The row marked in the list box has to move along with the menu shown and agree with the
    // list's own idea of its current row.
    EXPECT_EQ(window->GetMenuList()->GetListBox()->GetCurSel(), window->GetMenuList()->GetCurrent());
  }
}

// Shown and enabled, by what the large area shows.
struct NavigationCase {
  // Not just a label: the test compares this text to decide which display to bring up, so a
  // changed wording must be changed there too.
  const char* what;
  bool arrows;     // 9213, 9212, 9237, 9238: shown and enabled
  bool week;       // 9210 shown; enabled
  // The Week button is enabled while the month is shown and the Month button while weeks are, so
  // the button of the current display is off.
  bool weekOn;
  bool monthOn;    // 9211 enabled (shown with 9210)
};

void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.what; }

// Runs one test body for each kind of display, with the expected state of the buttons as its
// parameter.
class MealsNavigationButtonsTest : public MealsCalendarWeeksTest,
                                   public testing::WithParamInterface<NavigationCase> {};

TEST_P(MealsNavigationButtonsTest, FollowTheDisplayModeAtIdleTime) {
  const NavigationCase& c = GetParam();
  MakePlan("Vacances");
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // "a menu" has no branch below, because the window already opens on one.
  const std::string what = c.what;
  if (what == "a meal plan") {
    window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
    window->ShowSelectedPlan();
  } else if (what == "calendar weeks") {
    window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
  } else if (what == "the month") {
    window->ShowMonth();
  }
  // The buttons are brought up to date at idle time, so checking them before the queue has run
  // would see the state of the previous display.
  AFXEventQueue::Instance().RunUntilIdle();
  for (unsigned id : {kMealsPrevious, kMealsNext, kMealsPreviousFour, kMealsNextFour}) {
    EXPECT_EQ(window->GetDlgItem(id)->IsWindowVisible(), c.arrows) << id;
    EXPECT_EQ(window->GetDlgItem(id)->IsWindowEnabled(), c.arrows) << id;
  }
  EXPECT_EQ(window->GetDlgItem(kMealsWeek)->IsWindowVisible(), c.week);
  EXPECT_EQ(window->GetDlgItem(kMealsMonth)->IsWindowVisible(), c.week);
  EXPECT_EQ(window->GetDlgItem(kMealsWeek)->IsWindowEnabled(), c.weekOn) << "Semaine";
  EXPECT_EQ(window->GetDlgItem(kMealsMonth)->IsWindowEnabled(), c.monthOn) << "Mois";
}

// Plans and menus hide all six buttons; calendar weeks and the month show them and differ in which
// of Week and Month is enabled.
INSTANTIATE_TEST_SUITE_P(Modes, MealsNavigationButtonsTest,
                         testing::Values(NavigationCase{"a menu", false, false, false, false},
                                         NavigationCase{"a meal plan", false, false, false, false},
                                         NavigationCase{"calendar weeks", true, true, false, true},
                                         NavigationCase{"the month", true, true, true, false}),
                         [](const testing::TestParamInfo<NavigationCase>& info) { return CaseName(info.param.what); });

// --- The mini calendar ---

TEST_F(MealsCalendarWeeksTest, TheMiniCalendarsMonthButtonsMoveItsMonthAndLabel) {
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // The first day of the grid, written straight into the fake so that the sums start from a known
  // date.
  parts_->mini.displayDate = kSunday28February2021;
  AFXRobot robot;
  robot.Click(window->GetDlgItem(kMealsMiniNext));
  // 42 days on from 28 February is 11 April; a week later is 18 April, hence the label.
  EXPECT_EQ(parts_->mini.displayDate, kSunday28February2021 + 42 * kDay);
  EXPECT_EQ(Text(window, kMealsMonthLabel), "avril 2021") << "the grid's first day and seven days";
  robot.Click(window->GetDlgItem(kMealsMiniPrevious));
  // The step back is one week, from 11 April to 4 April, and does not return to 28 February. A
  // week after 4 April is the 11th, so the label stays on April.
  EXPECT_EQ(parts_->mini.displayDate, kSunday28February2021 + 35 * kDay);
  EXPECT_EQ(Text(window, kMealsMonthLabel), "avril 2021");
  EXPECT_EQ(parts_->mini.repaints, 2) << "repainted at once each time";
}

TEST_F(MealsCalendarWeeksTest, TheMiniCalendarTakesItsFixedColours) {
  ASSERT_NE(OpenWithParts(), nullptr);
  // Begins with the defaults, so the comparison also requires that slots not assigned here, such
  // as 4 and 5, keep their default values.
  AFXCalendarColors expected = kCalendarDefaultColors;
  expected[0] = 0x02E9E9EF;
  expected[1] = 0x02E3ECF1;
  expected[2] = 0x02D7C1B7;
  expected[3] = 0x02EEE5E1;
  expected[6] = 0x02E3ECF1;
  expected[7] = 0x026B9DB8;
  expected[8] = 0x02000000;
  expected[9] = 0x02000000;
  expected[12] = 0x020000FF;
  EXPECT_EQ(parts_->mini.colors, expected);
}

TEST_F(MealsCalendarWeeksTest, ACalendarChangeRepaintsTheMiniCalendar) {
  ASSERT_NE(OpenWithParts(), nullptr);
  // Read after opening, so repaints from that time do not count.
  const int repaints = parts_->mini.repaints;
  AFXPtrLock<RZCalendar> calendar = Calendar();
  calendar->GetDay(kMonday1March2021)->AddMenu(-1)->SetTitle("Repas");
  AFXChanged notice(nullptr);
  // The notice is sent by hand after the meal is added. Adding the meal and sending the notice
  // must together cause one repaint, no more.
  calendar->Notify(notice);
  EXPECT_EQ(parts_->mini.repaints, repaints + 1);
}

// --- A new first day of the week ---

TEST_F(MealsCalendarWeeksTest, ANewFirstDayOfTheWeekRebuildsOnlyCalendarWeeks) {
  SetFirstWeekday(1);
  AFXPtrLock<RZPlanner> plan = MakePlan("Vacances");
  RZMealsDlg* window = OpenShowingPlan("Vacances");
  ASSERT_NE(window, nullptr);
  // The mini calendar now has a day whose week could be shown, so the plan staying put is not for
  // want of a date.
  parts_->mini.date = kSunday7March2021;
  SetFirstWeekday(0);
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_EQ(parts_->editor->GetDocument(), plan.Get()) << "the plan stays shown";
  EXPECT_FALSE(window->ShowsCalendarWeeks());

  // With Sunday first, 7 March begins its own week. Once Monday is first again, the same day
  // belongs to the week of 1 March, so the rebuilt week must start six days earlier.
  ChooseDay(window, kSunday7March2021);
  ASSERT_EQ(window->GetWeekStart(), kSunday7March2021);
  SetFirstWeekday(1);
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_EQ(window->GetWeekStart(), kMonday1March2021) << "the week of the mini calendar's day, from Monday";
  EXPECT_EQ(ShownDates(), Week(kMonday1March2021));
}

TEST_F(MealsCalendarWeeksTest, ANewFirstDayOfTheWeekKeepsBothCalendarsDates) {
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  parts_->mini.displayDate = kSunday28February2021;
  parts_->mini.date = kSunday7March2021;
  // The fake drops its selection when the first weekday is set, so the check below passes only if
  // the window selects the day again.
  parts_->mini.selected = true;
  parts_->month->displayDate = kMonday1March2021;
  // The queue is not run after this: both calendars must have followed by the time the setting
  // call returns.
  SetFirstWeekday(3);
  EXPECT_EQ(parts_->mini.weekDayStart, 3);
  EXPECT_EQ(parts_->mini.displayDate, kSunday28February2021);
  EXPECT_EQ(parts_->mini.date, kSunday7March2021);
  EXPECT_TRUE(parts_->mini.selected) << "its day is selected again";
  EXPECT_EQ(parts_->month->weekDayStart, 3);
  EXPECT_EQ(parts_->month->displayDate, kMonday1March2021);
  EXPECT_GT(parts_->month->repaints, 0);
}

// --- The buttons under the lists ---

TEST_F(MealsCalendarWeeksTest, ShowButtonFollowsTheTabAndIsOffForWhatIsShownAlready) {
  // Held so that the plan the button shows can be compared by address; the second plan is there to
  // be selected while the first is shown.
  AFXPtrLock<RZPlanner> first = MakePlan("Vacances");
  MakePlan("Semaine");
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  CWnd* show = window->GetDlgItem(kMealsShowButton);
  EXPECT_EQ(show->GetWindowText(), "Afficher menu");
  EXPECT_FALSE(show->IsWindowEnabled()) << "the selected menu is the one shown";

  window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
  // Selects a plan that is in the list but not in the editor, which is the state in which the
  // button must be on.
  window->GetMealList()->Refresh(0, "Vacances");
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_EQ(show->GetWindowText(), "Afficher organisation");
  EXPECT_TRUE(show->IsWindowEnabled());
  AFXRobot robot;
  robot.Click(show);
  EXPECT_EQ(parts_->editor->GetPlan(), first.Get());
  EXPECT_FALSE(show->IsWindowEnabled()) << "now shown";
  // Another row is selected while the first plan stays in the editor, so the button has something
  // new to show again.
  window->GetMealList()->Refresh(0, "Semaine");
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_TRUE(show->IsWindowEnabled());
}

TEST_F(MealsCalendarWeeksTest, ShowButtonIsOffWithNoPlanInTheList) {
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // A store that takes no document: the Planning page cannot make its first plan.
  RZObjectFactory::Instance().AttachStore(nullptr);
  window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
  AFXEventQueue::Instance().RunUntilIdle();
  // An empty list is the state under test; if the page had managed to make a plan, the two buttons
  // could rightly be on.
  ASSERT_TRUE(window->GetMealList()->GetNames().empty());
  CWnd* show = window->GetDlgItem(kMealsShowButton);
  EXPECT_EQ(show->GetWindowText(), "Afficher organisation");
  EXPECT_FALSE(show->IsWindowEnabled());
  EXPECT_FALSE(window->GetDlgItem(kMealsAddButton)->IsWindowEnabled());
  // The window closes while no store is attached, and a store is opened again after that.
  Close();
  OpenStore();
}

// The tab decides what is added, a menu or a plan, and the display decides who receives it: the
// editor for calendar weeks, the month view for the month.
TEST_F(MealsCalendarWeeksTest, AddButtonGivesTheSelectedDocumentToWhatIsShown) {
  AFXPtrLock<RZPlanner> plan = MakePlan("Vacances");
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  CWnd* add = window->GetDlgItem(kMealsAddButton);
  // Noted while the menu is still on display, since the window moves on to calendar weeks before
  // the name is needed.
  const std::string menuName = window->GetMenuView()->GetMenu()->GetName();
  EXPECT_EQ(add->GetWindowText(), "Ajouter menu >>");
  EXPECT_FALSE(add->IsWindowEnabled()) << "a menu is not added to the menu shown";

  AFXRobot robot;
  window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
  AFXEventQueue::Instance().RunUntilIdle();
  ASSERT_TRUE(add->IsWindowEnabled());
  robot.Click(add);
  ASSERT_EQ(parts_->editor->menus.size(), 1u);
  EXPECT_EQ(parts_->editor->menus[0]->GetName(), menuName);

  window->ShowMonth();
  window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
  window->GetMealList()->Refresh(0, "Vacances");
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_EQ(add->GetWindowText(), "Ajouter organisation des repas >>");
  robot.Click(add);
  // The plan went to the month view, and the empty list of menus shows that the window used the
  // call meant for plans.
  ASSERT_EQ(parts_->month->plans.size(), 1u);
  EXPECT_EQ(parts_->month->plans[0].Get(), plan.Get());
  EXPECT_TRUE(parts_->month->menus.empty());

  window->ShowSelectedPlan();
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_FALSE(add->IsWindowEnabled()) << "a plan is not added to itself";
}

TEST_F(MealsCalendarWeeksTest, AddButtonAddsNothingForANameTheRegistryNoLongerKnows) {
  RZCreateTitledDocument(kMenuTag, "Brunch");
  AFXPtrLock<RZRTCObject> gone = RZCreateTitledDocument(kMenuTag, "Dîner");
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // With the month shown, a selected menu could be added, so the empty result at the end comes
  // from the missing document and not from a disabled button.
  window->ShowMonth();
  RZMenuList* list = window->GetMenuList();
  // Deleted behind the list's back (as by another program on the same file).
  RZWorldMap::Instance().Detach(list);
  ASSERT_EQ(gone->Delete(), 1);
  RZWorldMap::Instance().Attach(list);
  // Gives up the test's own hold on the deleted menu, so that it is not what keeps the object
  // alive.
  gone = nullptr;
  // Rows count from 0: "Brunch" is row 0 and the stale "Dîner" row 1.
  list->SelectRow(1);
  AFXEventQueue::Instance().RunUntilIdle();
  AFXRobot robot;
  robot.Click(window->GetDlgItem(kMealsAddButton));
  EXPECT_TRUE(parts_->month->menus.empty());
  // Looking up the name must not create a new menu called "Dîner" as a side effect.
  EXPECT_EQ(Names(kMenuTag), std::vector<std::string>{"Brunch"}) << "nothing made of the name";
}

// --- Tooltips of "1>" and "<1" ---

TEST_F(MealsCalendarWeeksTest, TheTipsOfTheStepButtonsFollowWhatIsShown) {
  MakePlan("Vacances");
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  // Asks for the text as a tooltip would: the request names the button, and the window's handler
  // fills in the text while the message is being sent.
  auto tip = [&](unsigned id) {
    AFXToolTipRequest request;
    request.id = id;
    request.tool = window->GetDlgItem(id);
    window->SendMessage(AFXMessage::ToolTip(&request));
    return request.text;
  };
  EXPECT_EQ(tip(kMealsNext), "Menu suivant");
  EXPECT_EQ(tip(kMealsPrevious), "Menu précédent");
  window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
  window->ShowSelectedPlan();
  EXPECT_EQ(tip(kMealsNext), "Organisation des repas suivante");
  window->ShowCalendarDays(kMonday1March2021, kMonday1March2021);
  EXPECT_EQ(tip(kMealsNext), "Une semaine plus tard");
  window->ShowMonth();
  EXPECT_EQ(tip(kMealsPrevious), "Une semaine plus tôt");
  EXPECT_TRUE(window->GetToolTip().HasTool(window->GetDlgItem(kMealsNext), kMealsNext));
  // The button is registered, but with no fixed text of its own. A text stored at that point would
  // go stale as soon as the display changed.
  EXPECT_FALSE(window->GetToolTip().GetToolText(window->GetDlgItem(kMealsNext), kMealsNext)) << "asked when shown";
}

// --- Renaming a row ---

TEST_F(MealsCalendarWeeksTest, ARenamedEntryMovesToTheEndOfItsListSelected) {
  for (const char* name : {"Brunch", "Dîner", "Goûter"}) RZCreateTitledDocument(kMenuTag, name);
  RZMealsDlg* window = OpenWithParts();
  ASSERT_NE(window, nullptr);
  RZMenuList* list = window->GetMenuList();
  list->Refresh(0, nullptr);
  // The old row is taken out and the new name appended: three names remain, and the new one is at
  // index 2, the last row, where the selection follows it.
  window->RenameMenuEntry("Dîner", "Souper");
  EXPECT_EQ(list->GetNames(), (std::vector<std::string>{"Brunch", "Goûter", "Souper"}));
  EXPECT_EQ(list->GetListBox()->GetCount(), 3);
  EXPECT_EQ(list->GetListBox()->GetCurSel(), 2);
  // An unknown old name must leave the list alone: "Autre" is not added in its place.
  window->RenameMenuEntry("Inconnu", "Autre");
  EXPECT_EQ(list->GetNames(), (std::vector<std::string>{"Brunch", "Goûter", "Souper"})) << "no row of that name";
}

}  // namespace
