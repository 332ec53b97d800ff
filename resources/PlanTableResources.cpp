/*
 * Registers the meal-plan table's texts; three of them are printf-style formats whose arguments
 * the callers must match in number, order and type.
 */
#include "resources/PlanTableResources.h"

#include "host/ui/resources/RZResourceModule.h"

void AddPlanTableResources(RZResourceModule& module) {
  module.AddString(kStrNoonWord, "midi");
  module.AddString(kStrMidnightWord, "minuit");
  module.AddString(kStrUndoPasteRecipes, "Coller recettes");
  module.AddString(kStrUndoClearLines, "Effacer lignes");
  module.AddString(kStrUndoInsertMeal, "Insérer repas");
  module.AddString(kStrUndoInsertMenus, "Insérer menus");
  module.AddString(kStrUndoInsertDays, "Insérer organisations quotidiennes");
  module.AddString(kStrUndoDeleteLines, "Supprimer lignes");
  // Takes two integers: 3 and 7 give "Jour 3 sur 7".
  module.AddString(kStrPlanDayTitle, "Jour %d sur %d");
  module.AddString(kStrChangeMealCourse,
                   "Ceci va modifier le déroulement du menu inséré de %s à %s.  Souhaitez-vous continuer ?");
  // Takes three strings. No blank parts the first two, so the first must bring its own: "un " and
  // "dîner" give "déjà un dîner".
  module.AddString(kStrReplaceMealOfCourse,
                   "Cette organisation quotidienne contient déjà %s%s.  Souhaitez-vous remplacer le repas existant "
                   "par le nouveau menu %s ?");
}
