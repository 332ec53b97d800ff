#pragma once
// The parts the plug-in gives every Meals window: its meal-plan editor, the month calendar
// and the mini calendar, all showing the calendar of the window's view.
#include "window/RZMealsParts.h"

class RZPluginMealsParts : public RZMealsParts {
 public:
  RZMealsPlanEditor* MakePlanEditor(RZMealsDlg& window, const CRect& rect) override;
  RZMealsMonthView* MakeMonthView(RZMealsDlg& window, const CRect& rect) override;
  RZMealsMiniCalendar* MakeMiniCalendar(RZMealsDlg& window, const CRect& rect, unsigned id) override;
};
