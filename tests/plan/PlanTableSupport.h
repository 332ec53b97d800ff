#pragma once
// What the meal-plan table suites share: a fresh store, the plug-in's resources, a window
// that keeps the undo history and the list of days the table shows (as the meal-plan
// editor will), and a stored meal plan built from a short description.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZClock.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZUndoRedo.h"
#include "host/rtc/RTCListCodec.h"
#include "plan/RZListTable.h"
#include "plan/RZListTableOwner.h"
#include "tests/table/PluginTableFixture.h"

// The window around the table: the history of its edits and the days it shows.
class PlanWindow : public RZUndoRedo<CWnd>, public RZListTableOwner {
 public:
  explicit PlanWindow(const CRect& rect) {
    CreateEx(AFXCreateParams{"", "meal plan", WS_VISIBLE, rect, 0});
    CreateCommandLists();
  }
  ~PlanWindow() override { DestroyWindow(); }

  RZShownDays& GetShownDays() override { return days; }

  // Shows every day of the plan.
  void ShowPlan(RZPlanner& plan) {
    days.Clear();
    days.FollowPlan(plan);
  }

  RZShownDays days;
};

// One meal of a plan's day: its course and the texts of its items (kind 'T').
struct MealOutline {
  int course;
  std::vector<std::string> items;
};
using DayOutline = std::vector<MealOutline>;

class PlanTableTest : public PluginTableFixture {
 protected:
  static constexpr unsigned kPopup = RZListTable::kPopupCol;
  static constexpr unsigned kNumber = RZListTable::kNumberCol;
  static constexpr unsigned kTime = RZListTable::kTimeCol;
  static constexpr unsigned kKind = RZListTable::kKindCol;
  static constexpr unsigned kText = RZListTable::kTextCol;
  static constexpr unsigned kServings = RZListTable::kServingsCol;

  void SetUp() override {
    PluginTableFixture::SetUp();
    RZPreferences::Instance().SetInteger(kPrefDefaultItemType, 'T');
    window_ = std::make_unique<PlanWindow>(CRect(0, 0, 520, 420));
    table_ = RZListTable::Create(CRect(0, 0, 500, 400), window_.get(), 200);
    ASSERT_NE(table_, nullptr);
  }

  void TearDown() override {
    table_ = nullptr;
    window_.reset();
    plan_ = nullptr;
    PluginTableFixture::TearDown();
  }

  // A stored plan of the given days, shown in the table, committed so that it reads as
  // unmodified.
  void ShowPlan(const std::vector<DayOutline>& days, const std::string& name = "Semaine") {
    plan_ = MakePlan(days, name);
    window_->ShowPlan(*plan_);
    table_->SetDocument(plan_);
  }

  static AFXPtrLock<RZPlanner> MakePlan(const std::vector<DayOutline>& days, const std::string& name) {
    AFXPtrLock<RZPlanner> plan(
        dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().CreateDoc(kMealplanTag, name, "", 1).Get()));
    EXPECT_TRUE(plan);
    if (!plan) return plan;
    plan->SetTitle(name);
    for (unsigned d = 0; d < days.size(); ++d) {
      AFXPtrLock<RZDay> day = plan->InsertDay(-1);
      for (const MealOutline& outline : days[d]) {
        AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
        meal->SetCourse(outline.course, "");
        meal->SetServings(4);
        for (const std::string& text : outline.items) {
          AFXPtrLock<RZMenuItem> item = meal->AddItem(-1);
          item->SetType('T');
          item->SetText(text);
        }
      }
    }
    EXPECT_EQ(plan->Commit(0), 1);
    return plan;
  }

  // The plan's whole data, to compare states byte for byte.
  std::vector<std::uint8_t> PlanBytes() const {
    const RTCPropertyList* list = plan_->GetPropertyList();
    return RTCEncodeList(list ? *list : RTCPropertyList());
  }

  // The texts of every row's text column, in order.
  std::vector<std::string> RowTexts() const {
    std::vector<std::string> texts;
    for (unsigned row = 1; row <= table_->GetRowCount(); ++row) {
      texts.push_back(table_->GetCellData(AFXCell(row, kText)).value_or("?"));
    }
    return texts;
  }

  std::vector<std::int32_t> RowLevels() {
    std::vector<std::int32_t> levels;
    for (unsigned row = 1; row <= table_->GetRowCount(); ++row) levels.push_back(table_->GetRow(row).level);
    return levels;
  }

  // The texts of the items of the plan's meal (day, meal).
  std::vector<std::string> ItemTexts(unsigned day, int meal) const {
    std::vector<std::string> texts;
    AFXPtrLock<RZMenu> menu = plan_->GetDay(day)->GetMenu(meal);
    for (int i = 0; i < menu->GetItemCount(); ++i) texts.push_back(menu->GetItem(i)->GetText());
    return texts;
  }

  // The middle of a cell, in the table's client coordinates.
  CPoint At(unsigned row, unsigned col) const { return CellCenter(*table_, row, col); }

  void SelectRows(std::initializer_list<unsigned> rows) { SelectOnly(*table_, rows); }

  std::vector<unsigned> SelectedRows() const {
    std::vector<unsigned> rows;
    for (unsigned row = 1; row <= table_->GetRowCount(); ++row) {
      if (table_->CellIsSelected(AFXCell(row, kNumber))) rows.push_back(row);
    }
    return rows;
  }

  std::unique_ptr<PlanWindow> window_;
  RZListTable* table_ = nullptr;
  AFXPtrLock<RZPlanner> plan_;
};
