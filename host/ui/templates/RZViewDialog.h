#pragma once
// The dialog of the host's views (the Meals window is one): a tooltip control, a painted
// border, an undo history (RZUndoRedoImp, shared with its controls), the layout engine and
// a painted background on a dialog. Its rules:
// - the tooltip control is active when the preference kPrefTooltipsOff is 0 and waits
//   kPrefTooltipDelay milliseconds (500 until the dialog initialises); both are read again
//   when the dialog initialises and before every message it pre-translates;
// - every mouse message is relayed to the tooltip control;
// - a change notification from a child rich-edit field opens that field's delayed undo step;
// - F1 (a help request) opens the host's help on its finder page.
#include "host/model/RZUndoRedo.h"
#include "host/ui/CDialog.h"
#include "host/ui/templates/AFXBackground.h"
#include "host/ui/templates/AFXLayoutWindow.h"
#include "host/ui/templates/AFXTTDlgWrapper.h"
#include "host/ui/templates/RZBorder.h"

class CMenu;

class RZViewDialog : public AFXTTDlgWrapper<RZBorder<RZUndoRedo<AFXLayoutWindow<AFXBackground<CDialog>>>>> {
 public:
  using Base = AFXTTDlgWrapper<RZBorder<RZUndoRedo<AFXLayoutWindow<AFXBackground<CDialog>>>>>;

  explicit RZViewDialog(unsigned templateId, CWnd* parent = nullptr);

  // Lets the window change a pop-up of the host's toolbar before it shows; 1 when it did.
  virtual int AdjustToolbarPopup(CMenu* popup, int popupId);

 protected:
  bool OnInitDialog() override;
  bool PreTranslateMessage(const AFXMessage& message) override;
  bool OnCommand(unsigned id, int code, CWnd* control) override;
  bool OnHelpInfo(const AFXHelpMsg& help) override;

 private:
  void ApplyToolTipPreferences();
};
