#pragma once
// The meal-plan editor as the Meals window's large area knows it: the editor window itself,
// answering the window's questions through its own operations.
#include "plan/RZWeekViewDlg.h"
#include "window/RZMealsPlanEditor.h"

class RZMealsWeekView : public RZWeekViewDlg, public RZMealsPlanEditor {
 public:
  using RZWeekViewDlg::RZWeekViewDlg;

  CWnd* GetEditorWnd() override { return this; }
  // Shows the plan in meal-plan mode (null: nothing).
  int SetPlan(RZPlanner* plan) override;
  RZPlanner* GetPlan() override { return RZWeekViewDlg::GetPlan(); }
  int SavePlan() override { return Save(); }
  int QueryClose() override { return RZWeekViewDlg::QueryClose(); }
  // The days of the selected day rows, as one section.
  Sections GetSelectedDays() override;
};
