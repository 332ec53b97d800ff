#pragma once
#include "host/model/RZService.h"

// The plug-in's service for vAddMeals: adds the recipes selected in a cookbook to a menu.
// Invoke does nothing; the work is done by InvokeWithTarget.
class RZMenuService : public RZService {
 public:
  int Perform(int b) override;
};
