/*
 * Builds a sample calendar of a few days around today and shows it in a window with two plug-in
 * controls, a month view and a mini calendar. CreateSampleCalendar opens the host's calendar,
 * fills it and commits it, and needs no window. SampleCalendarWindow::Create calls it first, so
 * that GetCalendar has a calendar to give before a child view exists. Both take the clock's day
 * through the same clamp, so the sample's offsets and the selected cells count from one date.
 */
#include "app/SampleCalendar.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/services/RZHostCalendar.h"
#include "host/model/RZClock.h"
#include "host/ui/AFXControlFactory.h"
#include "host/ui/calendar/AFXCalendarCtrl.h"
#include "host/ui/calendar/AFXCalendarDate.h"
#include "host/ui/paint/CDC.h"

namespace {

constexpr COLORREF kBackground = RGB(0xef, 0xe9, 0xe9);
const CRect kMonthPlace(0, 0, 701, 486);
// The mini calendar starts 11 pixels right of the month view (712 against 701). Create derives the
// window from both places: 922 + 10 = 932 wide and 486 high, so moving either view resizes the
// window.
const CRect kMiniPlace(712, 0, 922, 150);

struct Meal {
  int course;
  const char* line;
};
struct SampleDay {
  // In days: -2 is the day before yesterday, 0 today.
  int fromToday;
  std::vector<Meal> meals;
};

const SampleDay kDays[] = {
    {-2, {{1, "Tartines et confiture"}, {4, "Salade niçoise"}, {6, "Soupe au pistou"}}},
    {0, {{4, "Quiche lorraine"}, {6, "Gratin dauphinois"}}},
    {3, {{2, "Œufs brouillés"}, {5, "Crêpes"}, {6, "Blanquette de veau"}, {8, "Tisane"}}},
    {8, {{4, "Poulet rôti"}}},
    {11, {{1, "Muesli"}, {3, "Pomme"}, {7, "Fromage blanc"}}},
};
// The day of the month view that shows selected.
constexpr int kSelectedFromToday = 3;

}  // namespace

// Destroyed here, while calendar_ still exists: members go only after this body, so GetCalendar
// stays usable during the teardown.
SampleCalendarWindow::~SampleCalendarWindow() { DestroyWindow(); }

RTCStatus CreateSampleCalendar(AFXPtrLock<RZCalendar>& calendar) {
  // The caller's pointer is set at once, so after a failed commit it still holds the filled
  // calendar; the status tells whether the meals were stored.
  calendar = RZHostCalendar::Open();
  if (!calendar) return RTCStatus::Error("le calendrier d'exemple n'a pas pu être créé");
  const long today = AFXClampToCalendarDay(RZClock::Instance().Today());
  for (const SampleDay& sample : kDays) {
    // Dates count in seconds, so the offset in days is scaled first: 3 becomes three times
    // kCalendarSecondsPerDay after today.
    AFXPtrLock<RZDay> day = calendar->GetDay(today + sample.fromToday * kCalendarSecondsPerDay);
    for (const Meal& meal : sample.meals) {
      AFXPtrLock<RZMenu> menu = day->AddMenu(-1);
      menu->SetCourse(meal.course, "");
      menu->AddItem(-1)->SetText(meal.line);
    }
  }
  if (calendar->Commit(0) == 0) {
    return RTCStatus::Error("le calendrier d'exemple n'a pas pu être enregistré : " + calendar->GetLastError());
  }
  return RTCStatus::OK();
}

RTCStatus SampleCalendarWindow::Create() {
  if (RTCStatus status = CreateSampleCalendar(calendar_); !status.ok()) return status;
  const long today = AFXClampToCalendarDay(RZClock::Instance().Today());
  if (!CreateEx(
          AFXCreateParams{"", "Calendrier", WS_VISIBLE, CRect(0, 0, kMiniPlace.right + 10, kMonthPlace.bottom), 0})) {
    return RTCStatus::Error("la fenêtre du calendrier n'a pas pu être créée");
  }
  std::vector<AFXCalendarCtrl*> views;
  // The order matters: views[0] is used as the month view below and views[1] as the mini calendar.
  for (const auto& [name, place, id] : {std::tuple{"RZBorder<RZCalendarView>", kMonthPlace, 9200u},
                                        std::tuple{"RZBorder<RZSimpleCalendarView>", kMiniPlace, 9207u}}) {
    CWnd* view =
        CreateChild(AFXControlFactory::Create(name), AFXCreateParams{name, "", WS_CHILD | WS_VISIBLE, place, id});
    // A null child and a control of another class both give null here, so one test covers both.
    auto* calendar = dynamic_cast<AFXCalendarCtrl*>(view);
    if (calendar == nullptr) return RTCStatus::Error(std::string("le plug-in n'a pas fourni ") + name);
    views.push_back(calendar);
  }
  // The month view shows this month from its first week, as the Meals window shows it; the
  // mini calendar its chosen day, today.
  AFXCalendarCtrl& month = *views[0];
  AFXCalendarCtrl& mini = *views[1];
  month.SetDisplayDate(mini.GetDisplayDate());
  month.SelectCell(month.Find(today + kSelectedFromToday * kCalendarSecondsPerDay));
  mini.SelectCell(mini.Find(today));
  return RTCStatus::OK();
}

void SampleCalendarWindow::OnPaint(CDC& dc) { dc.FillSolidRect(GetClientRect(), kBackground); }
