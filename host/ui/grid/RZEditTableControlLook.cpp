/*
 * Applies the preferred font, colours and margins to a table, at creation and whenever
 * ApplyPreferences is called again.
 */
#include "host/ui/grid/RZEditTableControlLook.h"

#include "host/model/RZPreferences.h"

void RZEditTableControlLook::ApplyPreferences() {
  const RZPreferences& prefs = RZPreferences::Instance();
  SetFont(CFont(prefs.GetFont(kPrefDisplayFont)), false);
  const COLORREF text = prefs.GetColor(kPrefTextColor);
  // The same text colour is passed twice, so selected cells differ from the others by their
  // background and not by their text.
  SetCellColors(CellColors{prefs.GetColor(kPrefBackgroundColor), text, prefs.GetColor(kPrefSelectedBackColor), text,
                           prefs.GetColor(kPrefGridColor)});
  SetCellMargins(CRect(kMarginX, kMarginY, kMarginX, kMarginY));
}

int RZEditTableControlLook::OnCreate(const AFXCreateParams& params) {
  // Before the editor is made, so that it takes the table's font.
  ApplyPreferences();
  return AFXEditTableControl::OnCreate(params);
}
