#pragma once
// What the Meals window needs of the meal-plan editor that shows a plan, or calendar weeks,
// in its large area.
#include "window/RZDaySource.h"

class CWnd;
class RZPlanner;

class RZMealsPlanEditor : public RZDaySource {
 public:
  // The editor as a window of the large area.
  virtual CWnd* GetEditorWnd() = 0;
  // Shows `plan` (null: none, nor calendar weeks). 0 when the editor keeps what it shows
  // (the person cancelled saving the plan it held).
  virtual int SetPlan(RZPlanner* plan) = 0;
  // The plan shown; null when none is, or calendar weeks are.
  virtual RZPlanner* GetPlan() = 0;
  // Saves the plan shown; 0 when the host refused.
  virtual int SavePlan() = 0;
  // Whether the window may close or leave the editor (the editor asks to save); 0: stay.
  virtual int QueryClose() = 0;
};
