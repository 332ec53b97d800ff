#pragma once
// vOpen on a recipe (an embedded recipe a menu line opens): the recipe shown in a host
// window, ingredients and steps.
#include "host/model/RZService.h"

class CWnd;

class RZOpenRecipeService : public RZService {
 public:
  explicit RZOpenRecipeService(CWnd* window) : window_(window) {}
  int Perform(int b) override;

 private:
  CWnd* window_;
};
