#pragma once
// The parts the plug-in gives every Meals window: its meal-plan editor. The month view and
// the mini calendar are not handed out here yet (the window goes without them).
#include "window/RZMealsParts.h"

class RZPluginMealsParts : public RZMealsParts {
 public:
  RZMealsPlanEditor* MakePlanEditor(RZMealsDlg& window, const CRect& rect) override;
  CWnd* MakeMonthView(RZMealsDlg& window, const CRect& rect, RZDaySource*& days) override;
  RZMealsMiniCalendar* MakeMiniCalendar(RZMealsDlg& window, const CRect& rect) override;
};
