#pragma once
// Gives controls of a dialog one of the preferences' fonts, as the dialogs do when they open.
// Controls that are missing or are not framework controls are passed over.
#include <initializer_list>

#include "host/model/RZPreferences.h"

class CWnd;

void RZSetControlFonts(CWnd& dialog, std::initializer_list<unsigned> ids, RZPrefID font);
// Every control of the dialog.
void RZSetAllControlFonts(CWnd& dialog, RZPrefID font);
