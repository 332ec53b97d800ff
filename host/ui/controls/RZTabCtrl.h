#pragma once
// The host's tab control: a tab control in the preferences' tab font and text colour.
#include "host/ui/controls/CTabCtrl.h"

class RZTabCtrl : public CTabCtrl {
 public:
  RZTabCtrl();
};
