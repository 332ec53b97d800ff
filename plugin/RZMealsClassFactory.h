#pragma once
#include "host/model/RZClassFactory.h"

// Makes the plug-in's objects: the Meals view for vOpen on a meal plan, the calendar or a
// menu, and the menu service for vAddMeals on a cookbook selection.
class RZMealsClassFactory final : public RZClassFactory {
 public:
  AFXObserver* CreateObject(RTCTag kind, std::string verb) override;
};
