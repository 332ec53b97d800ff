#include "resources/PlanTableResources.h"

#include "host/ui/resources/RZResourceModule.h"

void AddPlanTableResources(RZResourceModule& module) {
  module.AddString(kStrNoonWord, "midi");
  module.AddString(kStrMidnightWord, "minuit");
  module.AddString(kStrUndoClearLines, "Effacer lignes");
  module.AddString(kStrUndoDeleteLines, "Supprimer lignes");
  module.AddString(kStrPlanDayTitle, "Jour %d sur %d");
}
