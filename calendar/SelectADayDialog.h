#pragma once
// The picker of a calendar date (template 9114 "Sélectionner un jour"): a mini calendar that
// opens on today, with buttons to the previous (9202 "<4") and next (9204 "4>") month and
// the month shown above it. The date chosen is read after DoModal answers IDOK.
#include "host/ui/CDialog.h"
#include "host/ui/templates/RZBorder.h"

class RZCalendarOwner;
class RZSimpleCalendarView;

class SelectADayDialog : public CDialog {
 public:
  // `view` gives the calendar whose days with meals show in bold (may be null).
  SelectADayDialog(RZCalendarOwner* view, CWnd* parent);

  long GetChosenDate() const { return chosenDate_; }
  // Null until the dialog opens.
  RZBorder<RZSimpleCalendarView>* GetCalendarView() const { return calendar_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnPreviousMonth();
  void OnNextMonth();
  void OnDayChosen();
  // Moves the shown month by the display date plus `days`, then labels the month shown.
  void StepMonth(long days);
  void ShowMonthLabel(long date);

  RZCalendarOwner* view_;
  RZBorder<RZSimpleCalendarView>* calendar_ = nullptr;
  long chosenDate_ = 0;
};
