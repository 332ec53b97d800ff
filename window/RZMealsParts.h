#pragma once
// Makes the parts of the Meals window that live in other folders: the meal-plan editor and
// the month calendar in the large area, the mini calendar in its frame. The window asks the
// parts installed when its dialog initialises; without parts it shows menus only.
#include "host/ui/CRect.h"

class RZMealsDlg;
class RZMealsMiniCalendar;
class RZMealsMonthView;
class RZMealsPlanEditor;

class RZMealsParts {
 public:
  virtual ~RZMealsParts() = default;

  // Each makes its part as a child of `window` over `rect` (the window's client
  // coordinates), the window owning it; null when it has none. The editor and the month
  // calendar start hidden.
  virtual RZMealsPlanEditor* MakePlanEditor(RZMealsDlg& window, const CRect& rect) = 0;
  virtual RZMealsMonthView* MakeMonthView(RZMealsDlg& window, const CRect& rect) = 0;
  // Shown, with the control id `id`, which its notifications carry.
  virtual RZMealsMiniCalendar* MakeMiniCalendar(RZMealsDlg& window, const CRect& rect, unsigned id) = 0;

  // The parts every Meals window gets from now on (null: none); returns the previous ones.
  static RZMealsParts* Install(RZMealsParts* parts);
  static RZMealsParts* Get();
};
