/*
 * Takes a font or a colour from the preferences and hands it to a dialog's controls. Both font
 * setters build one CFont per call and pass each window through SetFontOf.
 */
#include "dialogs/RZDialogFonts.h"

#include "host/ui/CWnd.h"
#include "host/ui/controls/AFXControl.h"
#include "host/ui/paint/AFXBrush.h"
#include "host/ui/paint/AFXColor.h"
#include "host/ui/paint/CDC.h"

namespace {

void SetFontOf(CWnd* window, const CFont& font) {
  // The cast gives null for a null window as well as for another kind, so both are skipped.
  if (auto* control = dynamic_cast<AFXControl*>(window)) {
    control->SetFont(font);
  }
}

}  // namespace

void RZSetControlFonts(CWnd& dialog, std::initializer_list<unsigned> ids, RZPrefID font) {
  const CFont chosen(RZPreferences::Instance().GetFont(font));
  for (unsigned id : ids) {
    SetFontOf(dialog.GetDlgItem(id), chosen);
  }
}

void RZSetAllControlFonts(CWnd& dialog, RZPrefID font) {
  const CFont chosen(RZPreferences::Instance().GetFont(font));
  for (std::size_t i = 0; i < dialog.GetChildCount(); ++i) {
    SetFontOf(dialog.GetChild(i), chosen);
  }
}

AFXBrush* RZAnswerEditColors(CDC* dc, AFXBrush& brush) {
  // Palette-relative, as the preferences' colours are handed out.
  const COLORREF background = RZPreferences::Instance().GetColor(kPrefBackgroundColor) | PALETTERGB(0, 0, 0);
  if (dc != nullptr) {
    dc->SetBkColor(background);
  }
  // Replaced on each request, so a changed preference shows the next time the colour is asked for.
  brush = AFXBrush(background);
  return &brush;
}
