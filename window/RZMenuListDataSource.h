#pragma once
// The drag source of the menu list: the selected menu, under "RZMenu-List".
#include "window/RZDocumentListDataSource.h"

class RZMenuListDataSource : public RZDocumentListDataSource {
 public:
  using RZDocumentListDataSource::RZDocumentListDataSource;
};
