/*
 * Creates the child controls of a Meals window and ties them to the calendar owner found through
 * the window's view. Each method hands a unique_ptr to the window's CreateChild and returns a
 * plain pointer, so callers do not own what they get.
 */
#include "plugin/RZPluginMealsParts.h"

#include <memory>

#include "host/model/RZCalendarOwner.h"
#include "host/ui/AFXCreateParams.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/view/RZView.h"
#include "window/RZMealsCalendarView.h"
#include "window/RZMealsDlg.h"
#include "window/RZMealsSimpleCalendarView.h"
#include "window/RZMealsWeekView.h"

namespace {

// The Meals view keeps the calendar that its window's parts show.
RZCalendarOwner* CalendarOf(RZMealsDlg& window) { return dynamic_cast<RZCalendarOwner*>(window.GetView()); }

}  // namespace

RZMealsPlanEditor* RZPluginMealsParts::MakePlanEditor(RZMealsDlg& window, const CRect& rect) {
  // The calendar owner and the window are set before CreateChild, so they are in place while the
  // child window is being created.
  auto editor = std::make_unique<RZMealsWeekView>(&window, CalendarOf(window));
  editor->SetMealsWindow(&window);
  return window.CreateChild(std::move(editor), AFXCreateParams{"", "", WS_CHILD, rect, 0});
}

RZMealsMonthView* RZPluginMealsParts::MakeMonthView(RZMealsDlg& window, const CRect& rect) {
  RZMealsCalendarView* month =
      window.CreateChild(std::make_unique<RZMealsCalendarView>(), AFXCreateParams{"", "", WS_CHILD | WS_TABSTOP, rect, 0});
  // Creation can give null, so the calendar owner is attached only afterwards, to the pointer
  // CreateChild returned.
  if (month != nullptr) month->SetMealsView(CalendarOf(window));
  return month;
}

RZMealsMiniCalendar* RZPluginMealsParts::MakeMiniCalendar(RZMealsDlg& window, const CRect& rect, unsigned id) {
  RZMealsSimpleCalendarView* mini = window.CreateChild(std::make_unique<RZMealsSimpleCalendarView>(),
                                                      AFXCreateParams{"", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, id});
  if (mini != nullptr) mini->SetMealsView(CalendarOf(window));
  return mini;
}
