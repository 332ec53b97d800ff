#include "resources/MealsListResources.h"

#include "host/ui/AFXWindowStyles.h"
#include "host/ui/resources/RZResourceModule.h"

namespace {

// An empty page of 186 x 92 dialog units: the page makes its list box itself.
AFXDialogTemplate Page(unsigned id) {
  AFXDialogTemplate t;
  t.id = id;
  t.style = WS_CHILD;
  t.rect = CRect(0, 0, 186, 92);
  return t;
}

}  // namespace

void AddMealsListResources(RZResourceModule& module) {
  module.AddDialog(Page(kMenuListPage));
  module.AddDialog(Page(kMealListPage));
  // Two blanks before "supprimer": the text is the system's own.
  module.AddString(kStrDeleteFailed, "Erreur %d : Impossible de  supprimer %s");
  module.AddString(kStrOpenMenu, "Ouvrir le menu sé&lectionné");
  module.AddString(kStrOpenPlan, "Ouvrir l'organisation des repas sé&lectionnée");
  module.AddString(kStrDeleteMenu,
                   "Souhaitez-vous supprimer définitivement le menu sélectionné ? Vous ne pourrez pas annuler "
                   "cette procédure.");
  module.AddString(kStrDeletePlan,
                   "Souhaitez-vous supprimer définitivement l'organisation des repas sélectionnée ? Vous ne "
                   "pourrez pas annuler cette procédure.");
}
