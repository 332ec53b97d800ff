#pragma once
// The selection of menus handed to page design and publishing: a simple selection that also
// carries the appendix selection, the recipes used by those menus (kind kAppendixRecipes),
// which travels with it to the service and goes when it goes.
#include "selection/RZSimpleSelection.h"

class RZMenuSelection : public RZSimpleSelection {
 public:
  explicit RZMenuSelection(AFXPtrLock<RZRTCObject> owner);

  // Null until the creator sets one (before filling).
  RZSelection* GetAppendixSelection() const { return appendix_.Get(); }
  void SetAppendixSelection(RZSelection* appendix) { appendix_ = appendix; }

 protected:
  ~RZMenuSelection() override = default;

 private:
  AFXPtrLock<RZSelection> appendix_;
};
