// The plug-in's meal-plan editor in the Meals window: a plan opened in a Meals view shows in
// it, and the window's questions reach it.
#include <gtest/gtest.h>

#include <memory>

#include "calendar/RZCalendarView.h"
#include "calendar/RZSimpleCalendarView.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXRobot.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/paint/AFXWindowPainter.h"
#include "host/ui/paint/CDC.h"
#include "host/ui/dialogs/RZSaveAsDlg.h"
#include "plan/RZShownDays.h"
#include "resources/WeekViewResources.h"
#include "plan/RZListTable.h"
#include "plugin/RZMealsView.h"
#include "plugin/RZPluginMealsParts.h"
#include "resources/MealsWindowResources.h"
#include "tests/host/ui/grid/GridTestSupport.h"
#include "tests/table/PluginTableFixture.h"
#include "window/RZMealsDlg.h"
#include "window/RZMealsMiniCalendar.h"
#include "window/RZMealsWeekView.h"

namespace {

// Runs the Meals window with the plug-in's real parts installed, on a saved plan of two days that
// each hold one meal with one line. The parts must be installed before the view opens its window,
// and stay so until the view is gone. The robot then works the plan editor, the mini calendar and
// the month, which share the view's calendar. The tests check that a choice made in one part
// reaches the others and the window's title.
class MealsWeekViewTest : public PluginTableFixture {
 protected:
  void SetUp() override {
    PluginTableFixture::SetUp();
    // Install hands back the parts used before, which TearDown puts in place again.
    previous_ = RZMealsParts::Install(&parts_);
    frame_ = std::make_unique<HostWindow>(CRect(0, 0, 1000, 700));
    plan_ = dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Semaine", "", 1).Get());
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use plan_
    // without checking it.
    ASSERT_TRUE(plan_);
    plan_->SetTitle("Semaine");
    for (int d = 0; d < 2; ++d) plan_->InsertDay(-1)->AddMenu(-1)->AddItem(-1)->SetText("Soupe");
    // Saved so that the plan starts unmodified. The tests on closing and on the save question rely
    // on that.
    ASSERT_EQ(plan_->Save(), 1);
  }

  void TearDown() override {
    // The order matters: the window goes before the view, the view before its frame, and the parts
    // are swapped back once nothing opened from them is left. The view is empty if a test never
    // opened it.
    if (view_) view_->DestroyViewWindow();
    view_.reset();
    frame_.reset();
    plan_ = nullptr;
    RZMealsParts::Install(previous_);
    PluginTableFixture::TearDown();
  }

  RZMealsDlg* Open() {
    view_ = std::make_unique<RZMealsView>(kMealplanTag);
    // A null result tells the test that the view refused the plan; the tests assert on it before
    // going on.
    if (!view_->InitView(frame_.get(), plan_.Get())) return nullptr;
    view_->Show(frame_->GetClientRect());
    return view_->GetWindow();
  }

  // Installed by address, so it has to live until TearDown has put the previous parts back.
  RZPluginMealsParts parts_;
  RZMealsParts* previous_ = nullptr;
  std::unique_ptr<HostWindow> frame_;
  std::unique_ptr<RZMealsView> view_;
  AFXPtrLock<RZPlanner> plan_;
};

TEST_F(MealsWeekViewTest, APlanShowsInThePlanEditorAndItsSelectedDaysAreTheWindows) {
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  auto* editor = dynamic_cast<RZMealsWeekView*>(window->GetPlanEditor());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->IsWindowVisible());
  EXPECT_EQ(editor->GetPlan(), plan_.Get());
  EXPECT_EQ(editor->GetMealsWindow(), window);
  EXPECT_EQ(editor->GetDayCount(), 2u);

  EXPECT_TRUE(editor->GetSelectedDays().empty()) << "nothing selected";
  RZListTable* table = editor->GetTable();
  table->SelectRow(1, true);  // the first day row
  // The second selection adds to the first. Only day rows count, so rows 1 and 3 together still
  // give a single day.
  table->SelectRow(3, true);  // an item of that day: not a day
  const RZMealsWeekView::Sections days = editor->GetSelectedDays();
  ASSERT_EQ(days.size(), 1u);
  ASSERT_EQ(days[0].size(), 1u);
  EXPECT_EQ(days[0][0].Get(), plan_->GetDay(0).Get());

  AFXRobot robot;
  EXPECT_EQ(window->QueryClose(), 1) << "a plan merely shown asks nothing";
  EXPECT_TRUE(robot.GetMessageBoxes().empty());
}

TEST_F(MealsWeekViewTest, TheMonthCalendarAndTheMiniCalendarAreThePlugInsCalendarsOfTheViewsCalendar) {
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  auto* month = dynamic_cast<RZCalendarView*>(window->GetMonthWnd());
  ASSERT_NE(month, nullptr);
  EXPECT_FALSE(month->IsWindowVisible()) << "a plan is shown";
  auto* mini = dynamic_cast<RZSimpleCalendarView*>(window->GetMiniCalendar()->GetCalendarWnd());
  ASSERT_NE(mini, nullptr);
  EXPECT_TRUE(mini->IsWindowVisible());
  EXPECT_EQ(window->GetDlgItem(kMealsMiniFrame), mini) << "in the place of its frame, with its id";
  EXPECT_EQ(month->GetCalendar(), view_->GetCalendar());
  EXPECT_EQ(mini->GetCalendar(), view_->GetCalendar());

  // The mouse over every control shown reaches the tooltips, whose tools are all still there.
  AFXRobot robot;
  // Passing over each visible child makes the tooltips look up their tools, including the one for
  // the mini calendar that took the place of its frame.
  for (std::size_t i = 0; i < window->GetChildCount(); ++i) {
    if (window->GetChild(i)->IsWindowVisible()) robot.MoveMouse(window->GetChild(i), CPoint(2, 2));
  }
  EXPECT_TRUE(window->GetToolTip().HasTool(mini, kMealsMiniFrame));

  window->ShowMonth();
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kMonthShown);
  EXPECT_TRUE(month->IsWindowVisible());
  EXPECT_FALSE(window->GetPlanEditor()->GetEditorWnd()->IsWindowVisible());
}

// Monday 1 March 2021.
constexpr long kMonday1March2021 = 1614556800;
constexpr long kDay = 86400;

// Adds the steps the calendar tests share: clicking a date as a person would, reading the dates
// shown in the plan editor, and painting the window to look for its texts.
class MealsCalendarPartsTest : public MealsWeekViewTest {
 protected:
  // The person clicks `date` in the mini calendar, turned to March 2021.
  static void ClickDay(AFXRobot& robot, RZMealsDlg* window, long date) {
    auto* mini = dynamic_cast<RZSimpleCalendarView*>(window->GetMiniCalendar()->GetCalendarWnd());
    ASSERT_NE(mini, nullptr);
    // The month is turned first, because the date has to be on display for Find to return its
    // cell. A failed assertion here leaves only this helper; the calling test goes on.
    mini->SetDisplayDate(kMonday1March2021);
    const AFXCell cell = mini->Find(date);
    ASSERT_TRUE(cell.IsSet());
    robot.Click(mini, CellCenter(*mini, cell.row, cell.col));
  }

  // The texts of the shown days' rows of the meal-plan editor's table.
  static std::vector<long> ShownDates(RZMealsDlg* window) {
    std::vector<long> dates;
    RZShownDays& days = window->GetPlanEditor()->GetShownDays();
    for (unsigned i = 0; i < days.GetCount(); ++i) dates.push_back(days.Get(i)->GetDate());
    return dates;
  }

  // Paints the window and its children into a display list, so a text found there was really drawn
  // and not merely set on a control.
  static AFXDisplayList Painted(CWnd& window) {
    CDC dc(window.GetClientRect());
    AFXWindowPainter::PaintTree(window, dc);
    return dc.TakeDisplayList();
  }
};

TEST_F(MealsCalendarPartsTest, ADayClickedInTheMiniCalendarShowsItsWeekFromTheFirstDayOfTheWeek) {
  // With 1 the week begins on Monday, which the expected dates below depend on.
  RZPreferences::Instance().SetInteger(kPrefFirstWeekday, 1);
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  // The two dates are neighbours on either side of a week's end. Sunday 7 March belongs to the
  // week from 1 March, while Monday 8 March starts its own.
  const struct {
    long clicked;
    long start;
    const char* title;
  } cases[] = {{kMonday1March2021 + 6 * kDay, kMonday1March2021, "mars 01 - mars 07"},
               {kMonday1March2021 + 7 * kDay, kMonday1March2021 + 7 * kDay, "mars 08 - mars 14"}};
  AFXRobot robot;
  for (const auto& c : cases) {
    ClickDay(robot, window, c.clicked);
    std::vector<long> week;
    for (int d = 0; d < 7; ++d) week.push_back(c.start + d * kDay);
    EXPECT_EQ(ShownDates(window), week) << c.title;
    EXPECT_EQ(window->GetDlgItem(kMealsTitleLabel)->GetWindowText(), c.title);
    auto* editor = dynamic_cast<RZMealsWeekView*>(window->GetPlanEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsWindowVisible());
    EXPECT_TRUE(editor->IsCalendarMode());
    // The clicked day's row is the one selected.
    RZListTable* table = editor->GetTable();
    AFXCell row;
    // The table shows seven days, but only the clicked one is selected, and it must be scrolled
    // into view.
    ASSERT_TRUE(table->GetNextSelectedRow(row));
    EXPECT_EQ(dynamic_cast<RZDay*>(table->GetRowObject(row).Get())->GetDate(), c.clicked);
    CRect place;
    ASSERT_TRUE(table->GetLocalCellRect(row, place));
    EXPECT_GE(place.top, 0) << "the day is in view";
    EXPECT_LE(place.bottom, table->GetClientRect().bottom) << "the day is in view";
  }
  // Painted after the last case, so the title looked for is that of the second week.
  const AFXDisplayList painted = Painted(*window);
  EXPECT_NE(painted.FindText("mars 08 - mars 14"), nullptr) << "the title is drawn";
  EXPECT_NE(painted.FindText("mars 2021"), nullptr) << "the mini calendar's month";
}

TEST_F(MealsCalendarPartsTest, ACancelledSaveQuestionIsAskedOnceAndKeepsThePlan) {
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  auto* editor = dynamic_cast<RZMealsWeekView*>(window->GetPlanEditor());
  ASSERT_NE(editor, nullptr);
  AFXRobot robot;
  editor->GetDlgItem(kWeekViewTitle)->SetFocus();
  // The caret goes to the end first, so the typing turns the title \"Semaine\" into \"Semaine
  // d'été\", the name the question then shows.
  robot.Key(VK_END);
  robot.Type(" d'été");
  ASSERT_TRUE(plan_->IsModified());
  // The mini calendar tells the window twice (its notification and its message).
  robot.ExpectMessageBoxText("Voulez-vous enregistrer les modifications de « Semaine d'été » ?", IDCANCEL);
  ClickDay(robot, window, kMonday1March2021);
  robot.Verify();
  // Two notices of one click must lead to a single question. After the cancel the editor keeps its
  // plan and does not switch to calendar weeks.
  EXPECT_EQ(robot.GetMessageBoxes().size(), 1u);
  EXPECT_EQ(editor->GetPlan(), plan_.Get());
  EXPECT_FALSE(editor->IsCalendarMode());
  EXPECT_FALSE(window->ShowsCalendarWeeks());
  EXPECT_EQ(view_->GetSubject(), plan_.Get());
  EXPECT_TRUE(plan_->IsModified()) << "the changes are still there";
}

TEST_F(MealsCalendarPartsTest, TheMonthShowsTheMealsOfTheCalendarTitledWithItsMonth) {
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  // The tenth of March: the Monday plus nine days.
  AFXPtrLock<RZDay> day = view_->GetCalendar()->GetDay(kMonday1March2021 + 9 * kDay);
  AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
  meal->SetCourse(4, " Déjeuner");
  meal->AddItem(-1)->SetText("Soupe");
  auto* month = dynamic_cast<RZCalendarView*>(window->GetMonthWnd());
  ASSERT_NE(month, nullptr);
  month->SetDisplayDate(kMonday1March2021);
  window->ShowMonth();
  // Pending events are run first, so the title and the painting below show the month in its
  // settled state.
  AFXEventQueue::Instance().RunUntilIdle();
  EXPECT_EQ(window->GetDlgItem(kMealsTitleLabel)->GetWindowText(), "mars 2021");
  const AFXDisplayList painted = Painted(*window);
  EXPECT_NE(painted.FindText("mars 2021"), nullptr);
  EXPECT_NE(painted.FindText(" Déjeuner"), nullptr) << painted.DescribeTexts();
  // Semaine shows the week of the mini calendar's day.
  AFXRobot robot;
  robot.Click(window->GetDlgItem(kMealsWeek));
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kPlanShown);
  EXPECT_TRUE(window->ShowsCalendarWeeks());
  EXPECT_FALSE(month->IsWindowVisible());
}

TEST_F(MealsCalendarPartsTest, DaysSelectedInTheMonthAreSavedAsAMealPlan) {
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  RZCalendar* calendar = view_->GetCalendar();
  const long tuesday = kMonday1March2021 + kDay;
  const long thursday = kMonday1March2021 + 3 * kDay;
  for (const auto& [date, title] : {std::pair{tuesday, "Crêpes"}, std::pair{thursday, "Gratin"}}) {
    AFXPtrLock<RZMenu> meal = calendar->GetDay(date)->AddMenu(-1);
    meal->SetTitle(title);
    meal->AddItem(-1)->SetText(title);
  }
  auto* month = dynamic_cast<RZCalendarView*>(window->GetMonthWnd());
  ASSERT_NE(month, nullptr);
  month->SetDisplayDate(kMonday1March2021);
  window->ShowMonth();
  AFXEventQueue::Instance().RunUntilIdle();
  AFXRobot robot;
  // Tuesday, Wednesday (no meal) and Thursday.
  const AFXCell first = month->Find(tuesday);
  robot.Click(month, CellCenter(*month, first.row, first.col));
  const AFXCell last = month->Find(thursday);
  // Shift extends the selection from Tuesday to Thursday, which takes in the Wednesday between
  // them.
  robot.Click(month, CellCenter(*month, last.row, last.col), MK_SHIFT);
  ASSERT_TRUE(month->IsSelected(tuesday + kDay));

  // The dialog's answers are set up beforehand, because the command below opens it and returns
  // only when it has closed.
  robot.ExpectDialog(RZSaveAsDlg::IDD).SetText(RZSaveAsDlg::kNameField, "Deux jours").Press(IDOK);
  view_->OnCmdMsg(kCmdSaveDaysAsPlan, 0, nullptr);
  robot.Verify();
  AFXPtrLock<RZPlanner> plan =
      dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().OpenDoc(kMealplanTag, "Deux jours").Get());
  ASSERT_TRUE(plan);
  // Three days were selected, but Wednesday has no meal and is left out. Tuesday becomes day 0 and
  // Thursday day 1.
  EXPECT_EQ(plan->GetDay(0)->GetMenu(0)->GetTitle(), "Crêpes");
  EXPECT_EQ(plan->GetDay(1)->GetMenu(0)->GetTitle(), "Gratin") << "the days with meals, in order";
}

}  // namespace
