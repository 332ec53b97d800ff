#pragma once
// The "Planning" page of the Meals window: the stored meal plans (dialog template 9104).
// A meal plan it creates gets the default content (seven days of three meals).
#include "window/RZDocumentList.h"

class RZMealList : public RZDocumentList {
 public:
  RZMealList();

 protected:
  void ShowSelected() override;
  std::unique_ptr<AFXDataSource> MakeDataSource() override;
};
