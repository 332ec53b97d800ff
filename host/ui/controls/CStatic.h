#pragma once
// A label (text aligned as its style says, SS_LEFT, SS_CENTER, SS_RIGHT, SS_CENTERIMAGE for
// vertical centring, SS_NOPREFIX) or a frame (SS_BLACKFRAME, SS_GRAYFRAME, SS_ETCHEDFRAME:
// the place holders of dialogs). Its background and text colour come from the parent's
// colour answer; without one the label is transparent and black.
#include "host/ui/controls/AFXControl.h"

class CStatic : public AFXControl {
 protected:
  void OnPaint(CDC& dc) override;
  // The colours to paint with once the parent answered; AFXStatic sets its own.
  virtual void ApplyColors(CDC& dc, CBrush& background);
};
