/*
 * Adds tooltip preferences, F1 help and delayed undo to the stacked dialog templates, and hands on
 * to Base what it does not consume. F1 is turned into a help message sent to the dialog itself,
 * which OnHelpInfo answers by asking for the finder page.
 */
#include "host/ui/templates/RZViewDialog.h"

#include "host/model/RZPreferences.h"
#include "host/ui/AFXKeys.h"
#include "host/ui/AFXNotifyCodes.h"
#include "host/ui/controls/RZRichEdit.h"
#include "host/ui/templates/RZHostHelp.h"

RZViewDialog::RZViewDialog(unsigned templateId, CWnd* parent) : Base(templateId, parent) {
  GetToolTip().SetDelayTime(CToolTipCtrl::kDefaultDelay);
}

int RZViewDialog::AdjustToolbarPopup(CMenu*, int) { return 0; }

void RZViewDialog::ApplyToolTipPreferences() {
  const RZPreferences& prefs = RZPreferences::Instance();
  GetToolTip().Activate(prefs.GetInteger(kPrefTooltipsOff) == 0);
  GetToolTip().SetDelayTime(static_cast<int>(prefs.GetInteger(kPrefTooltipDelay)));
}

bool RZViewDialog::OnInitDialog() {
  const bool result = Base::OnInitDialog();
  ApplyToolTipPreferences();
  return result;
}

bool RZViewDialog::PreTranslateMessage(const AFXMessage& message) {
  // Must precede the Base call, which relays mouse messages to the tooltip control, so that this
  // very message already meets the current preferences.
  ApplyToolTipPreferences();
  if (message.kind == AFXMsg::kKeyDown && message.Get<AFXKeyMsg>().key == VK_F1) {
    CWnd* focus = CWnd::GetFocus();
    SendMessage(AFXMessage::Help(focus != nullptr ? focus->GetDlgCtrlID() : 0, focus, CPoint()));
    return true;
  }
  return Base::PreTranslateMessage(message);
}

bool RZViewDialog::OnCommand(unsigned id, int code, CWnd* control) {
  if (code == EN_CHANGE) {
    // The cast gives null for a null control or another control type, so those notifications go
    // straight on to Base.
    if (auto* field = dynamic_cast<RZRichEdit*>(control); field != nullptr && IsChild(field)) field->SetDelayedUndo();
  }
  return Base::OnCommand(id, code, control);
}

bool RZViewDialog::OnHelpInfo(const AFXHelpMsg&) {
  RZHostHelp::Instance().ShowFinder();
  return true;
}
