/*
 * Supplies the day-picking dialogs, calendar menus and message texts as plain data. Local
 * functions return each template by value, and AddCalendarResources hands them to the given
 * module, then calls AddCalendarPictures for the same module. Dialogs, controls, commands and
 * strings are known by their ids, so a text can be reworded here as long as its id and its
 * placeholders stay.
 */
#include "resources/CalendarResources.h"

#include <vector>

#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/resources/RZResourceModule.h"

namespace {

// SS_NOPREFIX shows an ampersand as typed. SS_LEFT is zero in Win32, which lets the month and day
// labels add SS_CENTER to this value.
constexpr unsigned kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
constexpr unsigned kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr unsigned kOkButton = kButton | BS_DEFPUSHBUTTON;
constexpr unsigned kPushButton = kButton | BS_PUSHBUTTON;

// Rectangles are (left, top, right, bottom) in dialog units. The arrow buttons are replaced
// by picture buttons and the calendar's static by the mini calendar when the dialogs open.
AFXDialogTemplate SelectADayTemplate() {
  AFXDialogTemplate t;
  t.id = kSelectADayDialog;
  t.caption = "Sélectionner un jour";
  t.rect = CRect(0, 0, 148, 145);
  // The 148-unit width keeps a margin of 7 on both sides, so the controls run from 7 to 141; the
  // prompt is 18 units high (7 to 25) for its two lines.
  t.items = {
      {kPickerPrompt, "Static", "Sélectionner un jour à ajouter à\nl'organisation des repas/Menu pour",
       CRect(7, 7, 141, 25), kLabel},
      {kPickerPreviousMonth, "Button", "<4", CRect(7, 27, 20, 37), kPushButton},
      {kPickerMonthLabel, "Static", "", CRect(24, 28, 124, 36), kLabel | SS_CENTER},
      {kPickerNextMonth, "Button", "4>", CRect(128, 27, 141, 37), kPushButton},
      {kPickerCalendar, "Static", "", CRect(7, 39, 141, 115), kLabel},
      {IDOK, "RZButton", "OK", CRect(37, 124, 87, 138), kOkButton},
      {IDCANCEL, "RZButton", "Annuler", CRect(91, 124, 141, 138), kPushButton},
  };
  return t;
}

AFXDialogTemplate SelectAPlanDayTemplate() {
  AFXDialogTemplate t;
  t.id = kSelectAPlanDayDialog;
  t.caption = "Sélectionner un jour";
  t.rect = CRect(0, 0, 186, 65);
  // The same margin of 7 gives a right edge of 179 (186 - 7). The paired arrows are 13 wide with 2
  // between them: 7 to 20, then 22 to 35.
  t.items = {
      {kPickerPrompt, "Static", "Sélectionner un jour à ajouter à l'organisation des repas/Menu pour",
       CRect(7, 7, 179, 17), kLabel},
      {kPickerWeekBack, "Button", "<<1", CRect(7, 23, 20, 36), kPushButton},
      {kPickerDayBack, "Button", "<1", CRect(22, 23, 35, 36), kPushButton},
      {kPickerDayLabel, "Static", "", CRect(39, 26, 147, 34), kLabel | SS_CENTER},
      {kPickerDayOn, "Button", "1>", CRect(151, 23, 164, 36), kPushButton},
      {kPickerWeekOn, "Button", "1>>", CRect(166, 23, 179, 36), kPushButton},
      {IDOK, "RZButton", "OK", CRect(75, 44, 125, 58), kOkButton},
      {IDCANCEL, "RZButton", "Annuler", CRect(129, 44, 179, 58), kPushButton},
  };
  return t;
}

AFXMenuItemTemplate Command(const char* text, unsigned id) { return AFXMenuItemTemplate{text, id, MF_STRING, {}}; }

std::vector<AFXMenuItemTemplate> EditItems() {
  return {Command("&Couper\tCtrl+X", kCmdEditCut), Command("Co&pier\tCtrl+C", kCmdEditCopy),
          Command("C&oller\tCtrl+V", kCmdEditPaste)};
}

AFXMenuTemplate CalendarViewMenu() {
  // EditItems returns a new vector, so the servings command added here does not appear in
  // SimpleCalendarMenu.
  std::vector<AFXMenuItemTemplate> items = EditItems();
  items.push_back(Command("Définir les portions", kCmdSetDayServings));
  return AFXMenuTemplate{kCalendarViewMenu, {AFXMenuItemTemplate{"Calendrier", 0, MF_POPUP, items}}};
}

AFXMenuTemplate SimpleCalendarMenu() {
  return AFXMenuTemplate{kSimpleCalendarMenu, {AFXMenuItemTemplate{"Calendrier", 0, MF_POPUP, EditItems()}}};
}

}  // namespace

void AddCalendarResources(RZResourceModule& module) {
  module.AddDialog(SelectADayTemplate());
  module.AddDialog(SelectAPlanDayTemplate());
  module.AddMenu(CalendarViewMenu());
  module.AddMenu(SimpleCalendarMenu());
  // The two %d take the day and the total in that order, as in "Jour 3 sur 7".
  module.AddString(kStrPlanDayOf, "Jour %d sur %d");
  module.AddString(kStrRecipeOnWeekOnly,
                   "Une recette ne peut être ajoutée que sur le calendrier hebdomadaire.  Souhaitez-vous modifier le "
                   "calendrier hebdomadaire ?");
  module.AddString(kStrReplaceAllData,
                   "Cette procédure va remplacer toutes les données existantes. Souhaitez-vous continuer ?");
  // Takes three strings; the first two placeholders touch, so a space between them has to come
  // from the values passed.
  module.AddString(kStrReplaceMeal,
                   "Cette organisation quotidienne contient déjà %s%s.  Souhaitez-vous remplacer le repas existant par "
                   "le nouveau menu %s ?");
  module.AddString(kStrArticleMasculine, "un");
  module.AddString(kStrArticleFeminine, "une");
  AddCalendarPictures(module);
}
