#include "resources/WeekViewResources.h"

#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/resources/RZResourceModule.h"

namespace {

constexpr unsigned kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
constexpr unsigned kHiddenLabel = WS_CHILD | SS_LEFT | SS_NOPREFIX;
constexpr unsigned kField = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr unsigned kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Rectangles are (left, top, right, bottom) in dialog units; the window arranges the
// controls again by its layout constraints once it is initialised. The two column captions
// over the time and kind columns stay hidden.
AFXDialogTemplate WeekViewTemplate() {
  AFXDialogTemplate t;
  t.id = kWeekViewDialog;
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 292, 264);
  t.items = {
      {kWeekViewTitleLabel, "Static", "Titre", CRect(7, 10, 44, 18), kLabel},
      {kWeekViewTitle, "RZBorder<RZRichEdit>", "", CRect(44, 7, 198, 21), kField},
      {kWeekViewQuantityButton, "RZButton", "Définir les portions", CRect(204, 7, 285, 21), kButton},
      {kWeekViewTimeLabel, "Static", "Durée", CRect(7, 26, 37, 34), kHiddenLabel},
      {kWeekViewKindLabel, "Static", "Prop", CRect(38, 26, 55, 34), kHiddenLabel},
      {kWeekViewItemLabel, "Static", "Elément", CRect(60, 26, 120, 34), kLabel},
      {kWeekViewServingsLabel, "Static", "Portions", CRect(250, 26, 285, 34), kLabel},
  };
  return t;
}

}  // namespace

void AddWeekViewResources(RZResourceModule& module) {
  module.AddDialog(WeekViewTemplate());
  AddWeekViewPictures(module);
}
