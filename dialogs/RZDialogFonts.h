#pragma once
// Gives controls of a dialog one of the preferences' fonts, as the dialogs do when they open,
// and their edit fields the preferences' background colour. Controls that are missing or are
// not framework controls are passed over.
#include <initializer_list>

#include "host/model/RZPreferences.h"

class AFXBrush;
class CDC;
class CWnd;

void RZSetControlFonts(CWnd& dialog, std::initializer_list<unsigned> ids, RZPrefID font);
// Every control of the dialog.
void RZSetAllControlFonts(CWnd& dialog, RZPrefID font);

// A window's answer to the colour request of its edit fields: the preferences' background
// colour, set on `dc` and put in `brush`, the window's own (it outlives the painting).
AFXBrush* RZAnswerEditColors(CDC* dc, AFXBrush& brush);
