/*
 * Registers the warnings for a change of a line's kind and the texts of the editors' notes field
 * and quantity button.
 */
#include "resources/TableResources.h"

#include "host/ui/resources/RZResourceModule.h"

void AddTableResources(RZResourceModule& module) {
  module.AddString(kStrIngredientKindWarning,
                   "La modification de la propriété de cette ligne va supprimer définitivement toute "
                   "information relative aux quantités et unités.");
  // The two blanks after the first sentence belong to the text.
  module.AddString(kStrRecipeKindWarning,
                   "Cette ligne contient une recette imbriquée.  La modification de la propriété de cette "
                   "ligne va supprimer définitivement toute référence à la recette imbriquée.");
  // Joins the losses named by the two warnings above, so a change of wording in either belongs
  // here too.
  module.AddString(kStrRecipeAmountKindWarning,
                   "Cette ligne contient une recette imbriquée. La modification de la propriété de cette "
                   "ligne va supprimer définitivement toute référence à la recette imbriquée et toute "
                   "information relative aux quantités et unités.");
  module.AddString(kStrMenuNotesPlaceholder, "Remarques sur le menu");
  module.AddString(kStrSetQuantity, "Définir la quantité");
  // Both editors' templates give the quantity button this same text, so it starts out in its
  // servings form.
  module.AddString(kStrSetServings, "Définir les portions");
}
