/*
 * Takes the button font from the preferences once, at construction.
 */
#include "host/ui/controls/RZButton.h"

#include "host/model/RZPreferences.h"

RZButton::RZButton() { SetFont(CFont(RZPreferences::Instance().GetFont(kPrefButtonFont)), false); }
