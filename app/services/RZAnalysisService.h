#pragma once
// vNutritionAnalysis and vCostAnalysis: the analysis of the subject's meals shown in a host
// window ("Nothing to analyze!" when the subject holds nothing). The nutrition analysis of
// one ingredient line (the kind kRecipeIngredient, with RZNutritionAnalysisParams) says what
// the ingredient list knows of it.
#include "app/services/RZMealAnalysis.h"
#include "host/model/RZService.h"

class CWnd;

class RZAnalysisService : public RZService {
 public:
  RZAnalysisService(CWnd* window, RZMealAnalysis::Kind kind) : window_(window), kind_(kind) {}

  int Perform(int b) override;
  int Invoke(void* params, int b) override;

 private:
  CWnd* window_;
  RZMealAnalysis::Kind kind_;
};
