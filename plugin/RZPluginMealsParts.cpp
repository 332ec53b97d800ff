#include "plugin/RZPluginMealsParts.h"

#include <memory>

#include "host/model/RZCalendarOwner.h"
#include "host/ui/AFXCreateParams.h"
#include "host/view/RZView.h"
#include "host/ui/AFXWindowStyles.h"
#include "window/RZMealsDlg.h"
#include "window/RZMealsWeekView.h"

RZMealsPlanEditor* RZPluginMealsParts::MakePlanEditor(RZMealsDlg& window, const CRect& rect) {
  // The Meals view keeps the calendar that the date picker shows.
  auto editor = std::make_unique<RZMealsWeekView>(&window, dynamic_cast<RZCalendarOwner*>(window.GetView()));
  editor->SetMealsWindow(&window);
  return window.CreateChild(std::move(editor), AFXCreateParams{"", "", WS_CHILD, rect, 0});
}

CWnd* RZPluginMealsParts::MakeMonthView(RZMealsDlg& /*window*/, const CRect& /*rect*/, RZDaySource*& /*days*/) {
  return nullptr;
}

RZMealsMiniCalendar* RZPluginMealsParts::MakeMiniCalendar(RZMealsDlg& /*window*/, const CRect& /*rect*/) {
  return nullptr;
}
