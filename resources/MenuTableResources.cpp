/*
 * Registers the menu table's texts in the module it is given, each under an id constant from the
 * header.
 */
#include "resources/MenuTableResources.h"

#include "host/ui/resources/RZResourceModule.h"

void AddMenuTableResources(RZResourceModule& module) {
  module.AddString(kStrUndoInsertMenuItems, "Insérer éléments du menu");
  module.AddString(kStrUndoInsertRecipes, "Insérer recettes");
  module.AddString(kStrUndoChangeProperty, "Modifier propriété");
  module.AddString(kStrUndoRemoveNutrition, "Supprimer la fonction Nutrition");
  module.AddString(kStrUndoResetNutrition, "Redéfinir la fonction Nutrition");
  module.AddString(kStrUndoCreateNutritionLink, "Créer un lien nutritionnel");
  // Two adjacent literals form one message; the blank that closes the first keeps its sentences
  // apart.
  module.AddString(kStrLinesTooDeep,
                   "Ces lignes sont imbriquées trop profondément pour être enregistrées dans le menu. "
                   "Elles n'ont pas été insérées.");
}
