/*
 * Builds the context menus of the two editable tables and registers them with the line-analysis
 * texts and the kind column's pictures. Both menus start from the same list of row items, so a
 * command added to RowMenuItems appears in both; the meal-plan table then appends its own insert
 * commands. The ids given here are what the tables receive when an item is chosen.
 */
#include "resources/TableBaseResources.h"

#include <vector>

#include "host/ui/AFXStandardIds.h"
#include "host/ui/resources/RZResourceModule.h"

namespace {

AFXMenuItemTemplate Command(const char* text, unsigned id) { return AFXMenuItemTemplate{text, id, MF_STRING, {}}; }

// A separator carries no command, hence the empty text and the id 0.
AFXMenuItemTemplate Separator() { return AFXMenuItemTemplate{"", 0, MF_SEPARATOR, {}}; }

// The row menu that both tables open from the pop-up column and with the right button.
std::vector<AFXMenuItemTemplate> RowMenuItems() {
  // The list is returned by value, so each menu gets its own copy to extend. Item 9465 has the
  // same text as kStrAnalyzeLine; change the two together.
  return {
      Command("Ingrédient", 9401),
      Command("Texte", 9402),
      Command("Recette", 9403),
      Command("Sous-titre", 9404),
      Separator(),
      Command("&Insérer une ligne", 56054),
      Command("&Supprimer les lignes", 56055),
      Command("I&mbriquer une recette...", 56018),
      Separator(),
      Command("Co&uper", kCmdEditCut),
      Command("&Copier", kCmdEditCopy),
      Command("C&oller", kCmdEditPaste),
      Separator(),
      Command("Définir les por&tions...", 9528),
      Command("&Quantité de l'ingrédient...", 9524),
      Command("Analyser la fonction Nutrition de l'élément de la ligne...", 9465),
      Separator(),
      Command("Créer un &lien nutritionnel...", 56090),
      Command("Supprimer la fonction Nutrition", 56091),
      Command("Redéfinir la fonction Nutrition", 56093),
  };
}

AFXMenuTemplate MenuTableContextMenu() {
  // The rows sit in one pop-up below the bar level, since Windows opens a context menu from a
  // pop-up and not from a menu bar.
  return AFXMenuTemplate{kMenuTableContextMenu, {AFXMenuItemTemplate{"Ligne", 0, MF_POPUP, RowMenuItems()}}};
}

// The meal-plan table's row menu also inserts days and the meals of each course.
AFXMenuTemplate PlanTableContextMenu() {
  std::vector<AFXMenuItemTemplate> items = RowMenuItems();
  items.push_back(Separator());
  // The number is that of kCmdInsertDay and has to stay equal to it.
  items.push_back(Command("Insérer un &jour", 56056));
  // The ids run without a gap from kCmdInsertFirstCourse to kCmdInsertLastCourse in course order,
  // so a course follows from its command: "Déjeuner" is 56060 - 56057 + 1 = 4, its place in
  // kStrCourseNames. A new entry in the middle would shift the courses after it.
  items.push_back(AFXMenuItemTemplate{"Insérer un &repas",
                                      0,
                                      MF_POPUP,
                                      {Command("Petit déjeuner", 56057), Command("Brunch", 56058),
                                       Command("Collation", 56059), Command("Déjeuner", 56060),
                                       Command("Goûter", 56061), Command("Dîner", 56062),
                                       Command("En-cas du soir", 56063), Command("Boisson du soir", 56064)}});
  return AFXMenuTemplate{kPlanTableContextMenu, {AFXMenuItemTemplate{"Ligne", 0, MF_POPUP, items}}};
}

}  // namespace

void AddTableBaseResources(RZResourceModule& module) {
  module.AddString(kStrAnalyzeLine, "Analyser la fonction Nutrition de l'élément de la ligne...");
  module.AddString(kStrAnalyzeRecipe, "Analyse nutritionnelle de la recette...");
  module.AddString(kStrAnalyzeIngredient, "Analyser la fonction Nutrition de l'ingrédient...");
  // The number 9112 also belongs to the course dialog; one is added as a menu, the other as a
  // dialog.
  module.AddMenu(MenuTableContextMenu());
  module.AddMenu(PlanTableContextMenu());
  AddTableBaseIcons(module);
}
