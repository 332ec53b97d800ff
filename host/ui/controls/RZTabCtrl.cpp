#include "host/ui/controls/RZTabCtrl.h"

#include "host/model/RZPreferences.h"

RZTabCtrl::RZTabCtrl() {
  const RZPreferences& prefs = RZPreferences::Instance();
  SetFont(CFont(prefs.GetFont(kPrefTabFont)), false);
  SetTextColor(prefs.GetColor(kPrefTabTextColor) | 0x02000000u);
}
