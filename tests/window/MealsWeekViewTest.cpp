// The plug-in's meal-plan editor in the Meals window: a plan opened in a Meals view shows in
// it, and the window's questions reach it.
#include <gtest/gtest.h>

#include <memory>

#include "calendar/RZCalendarView.h"
#include "calendar/RZSimpleCalendarView.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZTags.h"
#include "host/ui/AFXRobot.h"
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

class MealsWeekViewTest : public PluginTableFixture {
 protected:
  void SetUp() override {
    PluginTableFixture::SetUp();
    previous_ = RZMealsParts::Install(&parts_);
    frame_ = std::make_unique<HostWindow>(CRect(0, 0, 1000, 700));
    plan_ = dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().CreateDoc(kMealplanTag, "Semaine", "", 1).Get());
    ASSERT_TRUE(plan_);
    plan_->SetTitle("Semaine");
    for (int d = 0; d < 2; ++d) plan_->InsertDay(-1)->AddMenu(-1)->AddItem(-1)->SetText("Soupe");
    ASSERT_EQ(plan_->Save(), 1);
  }

  void TearDown() override {
    if (view_) view_->DestroyViewWindow();
    view_.reset();
    frame_.reset();
    plan_ = nullptr;
    RZMealsParts::Install(previous_);
    PluginTableFixture::TearDown();
  }

  RZMealsDlg* Open() {
    view_ = std::make_unique<RZMealsView>(kMealplanTag);
    if (!view_->InitView(frame_.get(), plan_.Get())) return nullptr;
    view_->Show(frame_->GetClientRect());
    return view_->GetWindow();
  }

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
  for (std::size_t i = 0; i < window->GetChildCount(); ++i) {
    if (window->GetChild(i)->IsWindowVisible()) robot.MoveMouse(window->GetChild(i), CPoint(2, 2));
  }
  EXPECT_TRUE(window->GetToolTip().HasTool(mini, kMealsMiniFrame));

  window->ShowMonth();
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kMonthShown);
  EXPECT_TRUE(month->IsWindowVisible());
  EXPECT_FALSE(window->GetPlanEditor()->GetEditorWnd()->IsWindowVisible());
}

}  // namespace
