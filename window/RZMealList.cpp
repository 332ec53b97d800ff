/*
 * Sets up the shared document list for meal plans and passes the showing of a selected plan on to
 * the owning window.
 */
#include "window/RZMealList.h"

#include "clipboard/RZClipboardFormats.h"
#include "host/model/RZTags.h"
#include "resources/MealsListResources.h"
#include "window/RZMealListDataSource.h"
#include "window/RZMealsDlg.h"

namespace {

const RZDocumentList::Kind kPlans{kMealplanTag,    kMealListPage,  "Nouveau Planning 1", "Nouveau Planning",
                                  kStrDeletePlan, &RZClipboardFormats::MealPlanList};

}  // namespace

RZMealList::RZMealList() : RZDocumentList(kPlans) {}

void RZMealList::ShowSelected() {
  // Without an owner window there is nowhere to show the plan, so the call does nothing.
  if (GetOwnerWindow() != nullptr) GetOwnerWindow()->ShowSelectedPlan();
}

std::unique_ptr<AFXDataSource> RZMealList::MakeDataSource() { return std::make_unique<RZMealListDataSource>(*this); }
