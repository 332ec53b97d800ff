/*
 * Assembles the plug-in's one resource module and keeps it registered while the library is loaded.
 * Constructing the static membership object calls GetModule, whose first call runs MakeModule;
 * later calls return the same const module.
 */
#include "resources/RZMealsResources.h"

#include "host/ui/resources/RZResources.h"
#include "resources/CalendarResources.h"
#include "resources/MealsCommandsResources.h"
#include "resources/MealsListResources.h"
#include "resources/MealsWindowResources.h"
#include "resources/MenuTableResources.h"
#include "resources/MenuViewResources.h"
#include "resources/PlanTableResources.h"
#include "resources/RZMealsStrings.h"
#include "resources/ServingsDialogs.h"
#include "resources/TableBaseResources.h"
#include "resources/TableResources.h"
#include "resources/WeekViewResources.h"

namespace {

// The module is filled while it is still a local object, since GetModule only hands it out as
// const.
RZResourceModule MakeModule() {
  RZResourceModule module("meals");
  module.AddString(kStrSaveMenuAs, "Enregistrer menu sous");
  AddServingsDialogs(module);
  AddTableResources(module);
  AddTableBaseResources(module);
  AddMenuTableResources(module);
  AddMenuViewResources(module);
  AddPlanTableResources(module);
  AddWeekViewResources(module);
  AddMealsWindowResources(module);
  AddMealsCommandsResources(module);
  AddMealsListResources(module);
  AddCalendarResources(module);
  return module;
}

// The module's membership of the chain, for the library's lifetime.
class ChainMembership {
 public:
  // Calling GetModule here completes the module before this object is complete. Statics are
  // destroyed in reverse order, so the membership leaves the chain while the module it points to
  // still exists.
  ChainMembership() { RZResources::Instance().AddModuleFirst(&RZMealsResources::GetModule()); }
  ~ChainMembership() { RZResources::Instance().RemoveModule(&RZMealsResources::GetModule()); }
  ChainMembership(const ChainMembership&) = delete;
  ChainMembership& operator=(const ChainMembership&) = delete;
};

const ChainMembership membership;

}  // namespace

const RZResourceModule& RZMealsResources::GetModule() {
  // A local static is built on first use, so it is ready even when another static's constructor
  // asks for it.
  static const RZResourceModule module = MakeModule();
  return module;
}
