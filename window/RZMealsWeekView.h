#pragma once
// The meal-plan editor as the Meals window's large area knows it: the editor window itself,
// answering the window's questions through its own operations, with the calendar's day
// pickers for a menu or plan added when no day is selected.
#include "calendar/RZCalendarDayPicker.h"
#include "plan/RZWeekViewDlg.h"
#include "window/RZMealsPlanEditor.h"

class RZMealsWeekView : public RZWeekViewDlg, public RZMealsPlanEditor {
 public:
  // `calendar` gives the calendar the date picker shows (may be null).
  RZMealsWeekView(CWnd* parent, RZCalendarOwner* calendar);

  CWnd* GetEditorWnd() override { return this; }
  // Shows the plan in meal-plan mode (null: nothing).
  int SetPlan(RZPlanner* plan) override;
  int SetCalendar(RZCalendar* calendar) override;
  RZPlanner* GetPlan() override { return RZWeekViewDlg::GetPlan(); }
  RZRTCObject* GetDocument() const override { return RZWeekViewDlg::GetDocument(); }
  int SavePlan() override { return Save(); }
  int QueryClose() override { return RZWeekViewDlg::QueryClose(); }

  void SetCalendarMode(bool calendar) override { RZWeekViewDlg::SetCalendarMode(calendar); }
  bool IsCalendarMode() const override { return RZWeekViewDlg::IsCalendarMode(); }
  RZShownDays& GetShownDays() override { return RZWeekViewDlg::GetShownDays(); }
  void RefreshDays() override;
  void SelectDay(unsigned index) override;

  bool AddMenu(RZMenu* menu) override { return RZWeekViewDlg::AddMenu(menu); }
  bool AddPlan(RZPlanner* plan) override { return RZWeekViewDlg::AddPlan(plan); }

  // The days of the selected day rows, as one section.
  Sections GetSelectedDays() override;

 private:
  RZCalendarDayPicker picker_;
};
