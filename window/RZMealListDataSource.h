#pragma once
// The drag source of the meal-plan list: the selected meal plan, under "RZMPlan-List".
#include "window/RZDocumentListDataSource.h"

class RZMealListDataSource : public RZDocumentListDataSource {
 public:
  using RZDocumentListDataSource::RZDocumentListDataSource;
};
