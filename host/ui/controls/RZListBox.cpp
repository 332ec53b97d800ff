/*
 * Takes the list font from the preferences once, at construction.
 */
#include "host/ui/controls/RZListBox.h"

#include "host/model/RZPreferences.h"

RZListBox::RZListBox() { SetFont(CFont(RZPreferences::Instance().GetFont(kPrefListFont)), false); }
