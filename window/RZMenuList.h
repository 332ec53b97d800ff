#pragma once
// The "Menus" page of the Meals window: the stored menus (dialog template 9103). Enter or
// Select shows the selected menu, Delete deletes it.
#include "window/RZDocumentList.h"

class RZMenuList : public RZDocumentList {
 public:
  RZMenuList();

 protected:
  void ShowSelected() override;
  std::unique_ptr<AFXDataSource> MakeDataSource() override;
  int OnVKeyToItem(unsigned key, CWnd* listBox, unsigned caret) override;
};
