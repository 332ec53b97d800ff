#pragma once
// The host's text button: a push button in the preferences' button font.
#include "host/ui/controls/CButton.h"

class RZButton : public CButton {
 public:
  RZButton();
};
