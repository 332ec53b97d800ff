/*
 * Gives each test a calendar and a window around it under a clock that does not move. SetUp fixes
 * the zone and the time before it creates the calendar and then the host; TearDown lets go of them
 * in the opposite order and puts the shared clock back. Tests plan days through the helpers, act
 * on a view placed in the host, then read the calendar back or look at what the host recorded.
 */
#pragma once
// What the calendars' suites share: a fixed clock (Wednesday 8 March 2000, 10:00, universal
// time), weeks from Monday, a calendar document, and a host window that owns the calendar
// (the calendars created in it follow it) and records the commands and show-date messages
// its calendars send it.
#include <memory>
#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZCalendarOwner.h"
#include "host/model/RZClock.h"
#include "host/model/RZPlanner.h"
#include "host/ui/AFXMessage.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/clipboard/AFXDataSource.h"
#include "host/ui/clipboard/RZClipboardRefList.h"
#include "host/ui/text/RZDateParts.h"
#include "tests/table/PluginTableFixture.h"

constexpr long kDay = kCalendarSecondsPerDay;

class CalendarHost : public CWnd, public RZCalendarOwner {
 public:
  // The two message parameters as they came, wParam in `from` and lParam in `to`.
  struct Shown {
    std::uintptr_t from;
    std::intptr_t to;
  };

  explicit CalendarHost(RZCalendar* calendar, const CRect& rect = CRect(0, 0, 900, 700)) : calendar_(calendar) {
    CreateEx(AFXCreateParams{"", "calendrier", WS_VISIBLE, rect, 0});
  }
  // Destroyed here rather than in the base, so that messages sent while the window closes still
  // find this class's overrides and vectors.
  ~CalendarHost() override { DestroyWindow(); }

  RZCalendar* GetCalendar() override { return calendar_; }

  // The host takes ownership of the child; the returned pointer is only for use and must not be
  // deleted.
  template <class T>
  T* Add(const CRect& rect, unsigned id = 9200) {
    return CreateChild(std::make_unique<T>(), AFXCreateParams{"", "", WS_VISIBLE | WS_TABSTOP, rect, id});
  }

  std::vector<unsigned> commands;
  std::vector<Shown> shown;

 protected:
  bool OnCommand(unsigned id, int code, CWnd* control) override {
    // Only notifications with code 0 are recorded, but every one goes on to the base class.
    if (code == 0) commands.push_back(id);
    return CWnd::OnCommand(id, code, control);
  }
  long OnPrivateMessage(unsigned message, std::uintptr_t wParam, std::intptr_t lParam) override {
    if (message == kMsgShowCalendarDays) shown.push_back({wParam, lParam});
    return CWnd::OnPrivateMessage(message, wParam, lParam);
  }

 private:
  // Holds the calendar for as long as the window exists, apart from the fixture's own lock.
  AFXPtrLock<RZCalendar> calendar_;
};

class CalendarFixture : public PluginTableFixture {
 protected:
  static inline const long kToday = RZMakeDate(2000, 3, 8);

  void SetUp() override {
    PluginTableFixture::SetUp();
    // The clock is a singleton shared by all tests of the process, so its offset is read before it
    // is changed and restored in TearDown.
    savedOffset_ = RZClock::Instance().GetTimeZoneOffset();
    RZClock::Instance().SetTimeZoneOffset(0);
    SetNow(kToday + 10 * 3600);
    RZPreferences::Instance().SetInteger(kPrefFirstWeekday, 1);
    // The temporary lock returned by CreateDoc lasts until the end of the statement, by which time
    // `calendar_` has taken the pointer.
    calendar_ = dynamic_cast<RZCalendar*>(
        RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "Calendrier", 1).Get());
    ASSERT_TRUE(calendar_);
    host_ = std::make_unique<CalendarHost>(calendar_.Get());
  }

  void TearDown() override {
    // The window goes first, since it and its children work on the calendar; the base fixture is
    // torn down last.
    host_.reset();
    calendar_ = nullptr;
    RZClock::Instance().SetSource({});
    RZClock::Instance().SetTimeZoneOffset(savedOffset_);
    PluginTableFixture::TearDown();
  }

  static void SetNow(long now) {
    // `now` is captured by value, so the time stands still until the next SetNow.
    RZClock::Instance().SetSource([now] { return now; });
  }

  // A day of the calendar with a meal of each course given, each holding one line.
  void PlanDay(long date, const std::vector<int>& courses, const std::string& line = "Soupe") {
    // GetDay is called even when `courses` is empty, which leaves the date without meals.
    AFXPtrLock<RZDay> day = calendar_->GetDay(date);
    for (int course : courses) {
      AFXPtrLock<RZMenu> meal = day->AddMenu(-1);
      meal->SetCourse(course, "repas");
      meal->AddItem(-1)->SetText(line);
    }
  }

  // The texts of the first line of each meal of the day, in order.
  std::vector<std::string> FirstLines(long date) {
    std::vector<std::string> lines;
    // Asked first because GetDay also serves to start a day that was not planned yet, as in
    // PlanDay, and so cannot tell whether one exists.
    if (calendar_->DayExists(date) == 0) return lines;
    AFXPtrLock<RZDay> day = calendar_->GetDay(date);
    // Expects each meal to hold at least one line, as those of PlanDay do.
    for (int i = 0; i < day->GetMenuCount(); ++i) lines.push_back(day->GetMenu(i)->GetItem(0)->GetText());
    return lines;
  }

  std::vector<int> Courses(long date) {
    std::vector<int> courses;
    AFXPtrLock<RZDay> day = calendar_->GetDay(date);
    for (int i = 0; i < day->GetMenuCount(); ++i) courses.push_back(day->GetMenu(i)->GetCourse());
    return courses;
  }

  AFXPtrLock<RZPlanner> MakePlan(const std::string& name, const std::vector<std::string>& dayLines) {
    AFXPtrLock<RZPlanner> plan(
        dynamic_cast<RZPlanner*>(RZObjectFactory::Instance().CreateDoc(kMealplanTag, name, "", 1).Get()));
    // Entry k fills day k, counted from 0. An empty text still gives the day a meal, of course 1
    // and without lines, so {"Soupe", ""} makes a lunch with soup and then a bare breakfast.
    for (std::size_t k = 0; k < dayLines.size(); ++k) {
      if (dayLines[k].empty()) {
        plan->GetDay(static_cast<unsigned>(k))->AddMenu(-1)->SetCourse(1, "x");
        continue;
      }
      AFXPtrLock<RZMenu> meal = plan->GetDay(static_cast<unsigned>(k))->AddMenu(-1);
      meal->SetCourse(4, "Déjeuner");
      meal->AddItem(-1)->SetText(dayLines[k]);
    }
    return plan;
  }

  AFXPtrLock<RZCalendar> calendar_;
  std::unique_ptr<CalendarHost> host_;

 private:
  long savedOffset_ = 0;
};
