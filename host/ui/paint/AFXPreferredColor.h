#pragma once
// A colour of the preferences in the form the windows paint with: palette-relative.
#include "host/model/RZPreferences.h"
#include "host/ui/paint/AFXColor.h"

inline COLORREF AFXPreferredColor(RZPrefID id) { return RZPreferences::Instance().GetColor(id) | kPaletteRelative; }
