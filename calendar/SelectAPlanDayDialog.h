#pragma once
// The picker of a day of a meal plan (template 9115 "Sélectionner un jour"): "Jour %d sur %d"
// with buttons a day (9272 "<1", 9275 "1>") and a week (9273 "<<1", 9274 "1>>") back and on,
// never past the first or the last day. The caller sets the number of days before DoModal
// and reads the chosen day (from 1) after IDOK.
#include <algorithm>

#include "host/ui/CDialog.h"
#include "host/ui/controls/CToolTipCtrl.h"

class SelectAPlanDayDialog : public CDialog {
 public:
  explicit SelectAPlanDayDialog(CWnd* parent);

  // Set before DoModal; a count below 1 is taken as 1.
  void SetDayCount(int count) { dayCount_ = std::max(count, 1); }
  // The day shown, from 1.
  int GetChosenDay() const { return chosenDay_; }
  const CToolTipCtrl& GetToolTip() const { return toolTip_; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;
  // Every mouse message goes to the tooltips as well.
  bool PreTranslateMessage(const AFXMessage& message) override;
  const AFXCommandMap* GetCommandMap() const override;

 private:
  void OnDayBack() { Step(-1); }
  void OnWeekBack() { Step(-7); }
  void OnDayOn() { Step(1); }
  void OnWeekOn() { Step(7); }
  void Step(int days);
  void ShowDay();

  int chosenDay_ = 1;
  int dayCount_ = 1;
  CToolTipCtrl toolTip_;
};
