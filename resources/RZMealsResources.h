#pragma once
// The plug-in's resource module: its strings (and, as they come, its dialogs, menus,
// accelerators and pictures). It joins the front of the process's resource chain when the
// library loads and leaves it when the library goes, so the plug-in's resources are found
// before the host's.
#include "host/ui/resources/RZResourceModule.h"

class RZMealsResources {
 public:
  static const RZResourceModule& GetModule();
};
