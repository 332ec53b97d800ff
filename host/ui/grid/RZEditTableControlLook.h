#pragma once
// The host's look of editable tables: the display font, the table colours (background,
// text, selection, grid lines) and the cell margins, taken from the host's preferences when
// the window is created.
#include "host/ui/grid/AFXEditTableControl.h"

class RZEditTableControlLook : public AFXEditTableControl {
 public:
  // The room kept inside every cell around its text.
  static constexpr int kMarginX = 3;
  static constexpr int kMarginY = 1;

  // Takes the preferences again (after they changed).
  void ApplyPreferences();

 protected:
  int OnCreate(const AFXCreateParams& params) override;
};
