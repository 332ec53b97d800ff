/*
 * Reads the tab font and text colour from the preferences once, at construction.
 */
#include "host/ui/controls/RZTabCtrl.h"

#include "host/model/RZPreferences.h"
#include "host/ui/paint/AFXPreferredColor.h"

RZTabCtrl::RZTabCtrl() {
  const RZPreferences& prefs = RZPreferences::Instance();
  SetFont(CFont(prefs.GetFont(kPrefTabFont)), false);
  SetTextColor(AFXPreferredColor(kPrefTabTextColor));
}
