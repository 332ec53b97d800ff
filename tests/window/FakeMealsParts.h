/*
 * Lets a test stand in for the factory from which the Meals window gets its editor, month view and
 * mini calendar. Constructing FakeMealsParts installs it and destroying it installs the former one
 * again; in between, the window's requests for parts are answered here and leave pointers through
 * which the test reaches the same objects. State sits in plain public fields: setters store their
 * value, repaints and saves are counted, and added menus and plans are appended to lists, so a
 * test can preset an answer or read back what the window did.
 */
#pragma once
// Stand-ins for the Meals window's parts from other folders: a meal-plan editor that holds
// a plan or the calendar's shown days (and can refuse to let its plan go), a month calendar
// and a mini calendar, each with the days or dates a test gives it, recording what the
// window asks of them.
#include <memory>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZPlanner.h"
#include "host/ui/CWnd.h"
#include "observe/AFXPtrLock.h"
#include "plan/RZShownDays.h"
#include "window/RZMealsDlg.h"
#include "window/RZMealsMiniCalendar.h"
#include "window/RZMealsMonthView.h"
#include "window/RZMealsParts.h"
#include "window/RZMealsPlanEditor.h"

class FakePlanEditor : public CWnd, public RZMealsPlanEditor {
 public:
  CWnd* GetEditorWnd() override { return this; }
  // A refusal returns before anything is touched, so the former plan, document and mode stay.
  // Accepting a plan also ends calendar mode.
  int SetPlan(RZPlanner* plan) override {
    if (refuse) return 0;
    plan_ = plan;
    document_ = plan;
    calendarMode = false;
    return 1;
  }
  // Drops the plan, so GetPlan gives null and SavePlan 0 while the calendar is held. Calendar mode
  // is left alone: the window has to turn it on itself through SetCalendarMode.
  int SetCalendar(RZCalendar* calendar) override {
    if (refuse) return 0;
    plan_ = nullptr;
    document_ = calendar;
    return 1;
  }
  RZPlanner* GetPlan() override { return plan_; }
  RZRTCObject* GetDocument() const override { return document_; }
  // The call is counted even when there is no plan to save.
  int SavePlan() override {
    ++saves;
    return plan_ ? plan_->Save() : 0;
  }
  int QueryClose() override { return refuse ? 0 : 1; }
  void SetCalendarMode(bool calendar) override { calendarMode = calendar; }
  bool IsCalendarMode() const override { return calendarMode; }
  RZShownDays& GetShownDays() override { return days; }
  void RefreshDays() override { ++refreshes; }
  void SelectDay(unsigned index) override { selectedDay = static_cast<int>(index); }
  bool AddMenu(RZMenu* menu) override {
    menus.emplace_back(menu);
    return true;
  }
  bool AddPlan(RZPlanner* plan) override {
    plans.emplace_back(plan);
    return true;
  }
  Sections GetSelectedDays() override { return selected; }

  bool refuse = false;
  bool calendarMode = false;
  int saves = 0;
  int refreshes = 0;
  // -1 means that no day has been selected yet, which keeps it apart from row 0.
  int selectedDay = -1;
  RZShownDays days;
  Sections selected;
  std::vector<AFXPtrLock<RZMenu>> menus;
  std::vector<AFXPtrLock<RZPlanner>> plans;

 private:
  AFXPtrLock<RZPlanner> plan_;
  AFXPtrLock<RZRTCObject> document_;
};

class FakeMonthView : public CWnd, public RZMealsMonthView {
 public:
  CWnd* GetMonthWnd() override { return this; }
  long GetDisplayDate() const override { return displayDate; }
  void SetDisplayDate(long date) override { displayDate = date; }
  void SetWeekDayStart(int day) override { weekDayStart = day; }
  void RepaintNow() override { ++repaints; }
  void AddMenuToCalendar(AFXPtrLock<RZMenu> menu) override { menus.push_back(std::move(menu)); }
  void AddPlanToCalendar(AFXPtrLock<RZPlanner> plan) override { plans.push_back(std::move(plan)); }
  Sections GetSelectedDays() override { return selected; }

  Sections selected;
  long displayDate = 0;
  int weekDayStart = -1;
  int repaints = 0;
  std::vector<AFXPtrLock<RZMenu>> menus;
  std::vector<AFXPtrLock<RZPlanner>> plans;
};

class FakeMiniCalendar : public RZMealsMiniCalendar {
 public:
  CWnd* GetCalendarWnd() override { return nullptr; }
  long GetDisplayDate() const override { return displayDate; }
  void SetDisplayDate(long date) override { displayDate = date; }
  long GetDate() const override { return date; }
  void SetDate(long d) override { date = d; }
  bool IsSelected(long d) const override { return selected && d == date; }
  // Ignores the date and gives back the cell last passed to SelectCell.
  AFXCell Find(long /*date*/) const override { return cell; }
  void SelectCell(const AFXCell& c) override {
    cell = c;
    selected = true;
  }
  // Clears the selection, so a test that finds `selected` true afterwards knows that the window
  // selected the day again.
  void SetWeekDayStart(int day) override {
    weekDayStart = day;
    selected = false;
  }
  AFXCalendarColors& GetColors() override { return colors; }
  void RepaintNow() override { ++repaints; }

  long displayDate = 0;
  long date = 0;
  bool selected = false;
  AFXCell cell;
  int weekDayStart = -1;
  AFXCalendarColors colors = kCalendarDefaultColors;
  int repaints = 0;
};

// Installed for its lifetime. The windows own the editor and the month view; the mini
// calendar is the parts' own, and keeps what the last window left in it.
class FakeMealsParts : public RZMealsParts {
 public:
  // Keeps what Install returns for the destructor, so nested instances must go in reverse order of
  // their making.
  FakeMealsParts() : previous_(Install(this)) {}
  ~FakeMealsParts() override { Install(previous_); }

  // The unique_ptr hands the fake to the window; `editor` is a plain pointer, valid as long as
  // that child lives and replaced when another window asks for its editor.
  RZMealsPlanEditor* MakePlanEditor(RZMealsDlg& window, const CRect& rect) override {
    editor = window.CreateChild(std::make_unique<FakePlanEditor>(), AFXCreateParams{"", "", WS_CHILD, rect, 0});
    return editor;
  }
  RZMealsMonthView* MakeMonthView(RZMealsDlg& window, const CRect& rect) override {
    month = window.CreateChild(std::make_unique<FakeMonthView>(), AFXCreateParams{"", "", WS_CHILD, rect, 0});
    return month;
  }
  // Points into this object, so the window must neither delete it nor use it after the parts are
  // gone.
  RZMealsMiniCalendar* MakeMiniCalendar(RZMealsDlg& /*window*/, const CRect& /*rect*/, unsigned /*id*/) override {
    return &mini;
  }

  FakePlanEditor* editor = nullptr;
  FakeMonthView* month = nullptr;
  FakeMiniCalendar mini;

 private:
  RZMealsParts* previous_;
};
