/*
 * Lets the user step through the numbered days of a plan with four picture buttons and shows the
 * position in a label. Each button command ends in Step, which limits the new day to the plan and
 * rewrites the label, so chosenDay_ is valid at any time and OK has nothing left to collect. Mouse
 * messages are relayed to the tooltip control before the dialog handles them as usual.
 */
#include "calendar/SelectAPlanDayDialog.h"

#include <algorithm>
#include <string>

#include "calendar/RZStepButton.h"
#include "dialogs/RZDialogFonts.h"
#include "host/model/RZPreferences.h"
#include "host/ui/AFXCommandMap.h"
#include "host/ui/AFXEventQueue.h"
#include "host/ui/resources/RZResources.h"
#include "host/ui/text/RZText.h"
#include "resources/CalendarResources.h"

namespace {

// The tooltip of a control is the string numbered this far above its id.
constexpr unsigned kToolTipStringOffset = 500;

struct StepButton {
  unsigned id;
  unsigned firstPicture;
};
// One row for each button: OnInitDialog replaces the control with this id and derives its tooltip
// string from the same id, so a new row also needs a string at id + 500 and an entry in the
// command map.
constexpr StepButton kStepButtons[] = {
    {kPickerDayBack, kPictureDayBack},
    {kPickerWeekBack, kPictureWeekBack},
    {kPickerWeekOn, kPictureWeekOn},
    {kPickerDayOn, kPictureDayOn},
};

}  // namespace

SelectAPlanDayDialog::SelectAPlanDayDialog(CWnd* parent) : CDialog(kSelectAPlanDayDialog, parent) {}

bool SelectAPlanDayDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  RZSetControlFonts(*this, {IDOK, IDCANCEL}, kPrefDialogFont);
  toolTip_.Create(this);
  const RZPreferences& preferences = RZPreferences::Instance();
  // The preference records that tooltips are off, so zero activates them.
  toolTip_.Activate(preferences.GetInteger(kPrefTooltipsOff) == 0);
  toolTip_.SetDelayTime(static_cast<int>(preferences.GetInteger(kPrefTooltipDelay)));
  for (const StepButton& button : kStepButtons) {
    RZReplaceWithStepButton(*this, button.id, button.firstPicture);
    // Looked up after the replacement, because the tooltip has to be tied to the new button and
    // not to the destroyed place holder.
    if (CWnd* control = GetDlgItem(button.id)) {
      toolTip_.AddTool(control, RZResources::Instance().LoadString(button.id + kToolTipStringOffset));
    }
  }
  ShowDay();
  return true;
}

void SelectAPlanDayDialog::ShowDay() {
  std::string text = RZResources::Instance().LoadString(kStrPlanDayOf);
  // Each call fills the first %d still left, so the order matters: for day 3 of 14, "Jour %d sur
  // %d" becomes "Jour 3 sur %d", then "Jour 3 sur 14". A string with the two numbers the other way
  // round would show them swapped.
  text = RZReplaceFirst(text, "%d", std::to_string(chosenDay_));
  text = RZReplaceFirst(text, "%d", std::to_string(dayCount_));
  SetDlgItemText(kPickerDayLabel, text);
}

void SelectAPlanDayDialog::Step(int days) {
  // Day 5 of 10 plus a week gives 12 and is held at 10; minus a week gives -2 and is held at 1.
  // The clamp needs dayCount_ to be at least 1, which SetDayCount ensures.
  chosenDay_ = std::clamp(chosenDay_ + days, 1, dayCount_);
  ShowDay();
}

void SelectAPlanDayDialog::OnOK() { EndDialog(IDOK); }

bool SelectAPlanDayDialog::PreTranslateMessage(const AFXMessage& message) {
  if (message.IsMouse()) {
    CWnd* target = AFXEventQueue::Instance().GetInputTarget();
    // With no input target the dialog itself stands in as the window the message belongs to.
    toolTip_.RelayEvent(message, target != nullptr ? target : this);
  }
  return CDialog::PreTranslateMessage(message);
}

const AFXCommandMap* SelectAPlanDayDialog::GetCommandMap() const {
  static const AFXCommandTable<SelectAPlanDayDialog> table =
      AFXCommandTable<SelectAPlanDayDialog>(CDialog::GetCommandMap())
          .On(kPickerDayBack, &SelectAPlanDayDialog::OnDayBack)
          .On(kPickerWeekBack, &SelectAPlanDayDialog::OnWeekBack)
          .On(kPickerDayOn, &SelectAPlanDayDialog::OnDayOn)
          .On(kPickerWeekOn, &SelectAPlanDayDialog::OnWeekOn);
  return &table;
}
