/*
 * Describes four dialogs as data and registers them with the texts of the servings and course
 * dialogs. Each builder returns a template made of an id, a caption, a size and rows of controls,
 * and AddServingsDialogs passes the results straight to the module. The code that opens a dialog
 * reaches its controls through the ids in ServingsDialogIds.h, so a row may move or change its
 * size freely but must keep its id.
 */
#include "resources/ServingsDialogs.h"

#include "host/ui/AFXStandardIds.h"
#include "host/ui/AFXWindowStyles.h"
#include "host/ui/controls/AFXControlStyles.h"
#include "host/ui/resources/RZResourceModule.h"
#include "resources/ServingsDialogIds.h"

namespace {

constexpr unsigned kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
constexpr unsigned kField = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
// Holds no button type, because the BS_ types are numbers and not independent flags:
// BS_DEFPUSHBUTTON (1) combined with BS_CHECKBOX (2) would give BS_AUTOCHECKBOX (3). Each button
// row adds exactly one type. The combo box row uses this constant too, and there a type bit would
// be read as a combo box style.
constexpr unsigned kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
// The default button is the one that Enter presses, so a dialog should have only one.
constexpr unsigned kOkButton = kButton | BS_DEFPUSHBUTTON;
constexpr unsigned kPushButton = kButton | BS_PUSHBUTTON;

// Rectangles are (left, top, right, bottom) in dialog units.
AFXDialogTemplate SetServingsTemplate() {
  // No style is set in this or the other builders here, so the dialogs keep the default of
  // AFXDialogTemplate.
  AFXDialogTemplate t;
  t.id = kSetServingsDialog;
  t.caption = "Définir les portions";
  t.rect = CRect(0, 0, 214, 74);
  // Labels are 8 units high and fields 14, so a label beside a field starts 3 units lower to share
  // its middle line: 10 to 18 against 7 to 21. The buttons end 7 units from the right and bottom
  // edges, at 207 and 67 in a dialog of 214 by 74.
  t.items = {
      {kSetServingsLabel, "Static", "Changer les quantités", CRect(7, 10, 110, 18), kLabel},
      {kSetServingsField, "RichEdit", "", CRect(114, 7, 150, 21), kField},
      {kSetServingsReplace, "Button", "Substituer les portions de la recette précédente", CRect(7, 29, 207, 39),
       kButton | BS_AUTOCHECKBOX},
      {IDOK, "Button", "OK", CRect(103, 53, 153, 67), kOkButton},
      {IDCANCEL, "Button", "Annuler", CRect(157, 53, 207, 67), kPushButton},
  };
  return t;
}

// The statics left empty are written when the dialog opens, from the strings and the
// numbers of the recipe line.
AFXDialogTemplate CustomServingsTemplate() {
  AFXDialogTemplate t;
  t.id = kCustomServingsDialog;
  t.caption = "Personnaliser les portions";
  t.rect = CRect(0, 0, 270, 214);
  // Text written into the empty statics has to fit these rectangles. A line of text takes 8 units,
  // so the two introductions, 18 units high, hold two lines, and the note, from 162 to 186, holds
  // three. The fields for the scale and for the portions stand in separate blocks, each under its
  // own heading.
  t.items = {
      {kCustomPlanned, "Static", "", CRect(7, 7, 263, 17), kLabel},
      {kCustomIntro, "Static", "", CRect(7, 20, 263, 38), kLabel},
      {kCustomScaleHeading, "Static", "", CRect(7, 44, 263, 54), kLabel},
      {kCustomItem, "Static", "", CRect(15, 57, 263, 65), kLabel},
      {kCustomScaleLabel, "Static", "", CRect(15, 72, 140, 80), kLabel},
      {kCustomScaleField, "RichEdit", "", CRect(144, 69, 180, 83), kField},
      {kCustomOriginalLabel, "Static", "", CRect(15, 88, 140, 96), kLabel},
      {kCustomOriginalServings, "Static", "", CRect(144, 88, 180, 98), kLabel},
      {kCustomPortionsHeading, "Static", "", CRect(7, 106, 263, 116), kLabel},
      {kCustomPortionsIntro, "Static", "", CRect(15, 119, 263, 137), kLabel},
      {kCustomRecipeFor, "Static", "", CRect(15, 145, 70, 153), kLabel},
      {kCustomPortionsField, "RichEdit", "", CRect(74, 142, 110, 156), kField},
      {kCustomPortionsUnit, "Static", "", CRect(114, 145, 180, 153), kLabel},
      {kCustomNote, "Static",
       "Remarque : Le changement des quantités ne concerne que les éléments se trouvant dans la colonne "
       "quantité.  Les valeurs telles que la taille de la poêle et les temps de cuisson doivent être ajustés "
       "manuellement.",
       CRect(7, 162, 263, 186), kLabel},
      {kCustomRedefine, "Button", "Redéfinir - Changer les quantités du menu", CRect(7, 193, 155, 207),
       kPushButton},
      {IDOK, "Button", "OK", CRect(159, 193, 209, 207), kOkButton},
      {IDCANCEL, "Button", "Annuler", CRect(213, 193, 263, 207), kPushButton},
  };
  return t;
}

AFXDialogTemplate IngrQuantityTemplate() {
  AFXDialogTemplate t;
  t.id = kIngrQuantityDialog;
  t.caption = "Quantité de l'ingrédient";
  t.rect = CRect(0, 0, 220, 120);
  // WS_GROUP on the first radio button opens the group in which the two exclude each other; the
  // second must not carry it, or both could be checked at once. The template checks neither, so
  // the opening code has to choose one.
  t.items = {
      {kIngrText, "Static", "Ingrédient", CRect(7, 7, 213, 17), kLabel},
      {kIngrPerServing, "Button", "Par portion", CRect(7, 22, 90, 32), kButton | WS_GROUP | BS_AUTORADIOBUTTON},
      {kIngrPerMenu, "Button", "Par menu", CRect(94, 22, 180, 32), kButton | BS_AUTORADIOBUTTON},
      {kIngrNote, "Static",
       "La quantité par menu n'est pas modifiée si vous utilisez la commande  Définir les portions.",
       CRect(7, 36, 213, 54), kLabel},
      {kIngrAmountLabel, "Static", "Quantité", CRect(7, 60, 70, 68), kLabel},
      {kIngrAmount, "RichEdit", "", CRect(7, 70, 70, 84), kField},
      {kIngrUnitLabel, "Static", "Unité", CRect(76, 60, 160, 68), kLabel},
      {kIngrUnit, "RichEdit", "", CRect(76, 70, 160, 84), kField},
      {IDOK, "Button", "OK", CRect(109, 99, 159, 113), kOkButton},
      {IDCANCEL, "Button", "Annuler", CRect(163, 99, 213, 113), kPushButton},
  };
  return t;
}

// The course box of the template only gives the place of the host combo box that replaces
// it when the dialog opens.
AFXDialogTemplate ChooseCourseTemplate() {
  AFXDialogTemplate t;
  t.id = kChooseCourseDialog;
  t.caption = "Choisir un repas";
  t.rect = CRect(0, 0, 180, 72);
  // The combo box reaches down to 90, past the dialog's height of 72 and across the buttons,
  // because the rectangle of a drop-down list counts the opened list as well; closed, it takes
  // about one line. The line break in the message fills the two lines that its 18 units allow.
  t.items = {
      {kCourseMessage, "Static", "Ce type de menu est inconnu. Veuillez\nsélectionner un déroulement.",
       CRect(7, 7, 173, 25), kLabel},
      {kCourseList, "ComboBox", "", CRect(7, 30, 173, 90), kButton | CBS_DROPDOWNLIST | WS_VSCROLL},
      {IDOK, "Button", "OK", CRect(69, 51, 119, 65), kOkButton},
      {IDCANCEL, "Button", "Annuler", CRect(123, 51, 173, 65), kPushButton},
  };
  return t;
}

}  // namespace

// The templates are rebuilt on each call, so nothing here depends on an earlier one.
void AddServingsDialogs(RZResourceModule& module) {
  module.AddDialog(SetServingsTemplate());
  module.AddDialog(CustomServingsTemplate());
  module.AddDialog(IngrQuantityTemplate());
  module.AddDialog(ChooseCourseTemplate());

  // The position of a name, counted from 0, is its course number: "Inconnu" is 0, "Petit déjeuner"
  // 1 and "Boisson du soir" 8, in step with the insert commands of the meal-plan table. Keep the
  // order, and keep commas out of the names, since a comma is what parts them.
  module.AddString(kStrCourseNames,
                   "Inconnu, Petit déjeuner, Brunch, Collation, Déjeuner, Goûter, Dîner, En-cas du soir, Boisson du soir");
  module.AddString(kStrPlannedServings, "Nombre de couverts prévus :");
  module.AddString(kStrCustomIntro,
                   "Vous pouvez personnaliser les recettes dans les menus en modifiant les proportions.");
  module.AddString(kStrScaleHeading, "Changement des quantités");
  // Takes one string; the three blanks before it belong to the text.
  module.AddString(kStrCustomItem, "Elément :   %s");
  module.AddString(kStrScaleLabel, "Changer les quantités pour :");
  module.AddString(kStrOriginalServings, "Nombre de couverts à l'origine :");
  module.AddString(kStrPortionsHeading, "Portions :");
  module.AddString(kStrPortionsIntro,
                   "Vous pouvez modifier les proportions d'une recette en indiquant le nombre de portions que vous "
                   "souhaitez pour la recette.");
  module.AddString(kStrRecipeFor, "Recette pour");
  module.AddString(kStrPortionsUnit, "portions.");
}
