/*
 * Fills the factory's table of services: for a pair of subject kind and verb it registers a
 * function that makes the service for a given window. Services that differ only by a mode or kind
 * share one class, and the value is captured when registering.
 */
#include "app/services/RZHostServices.h"

#include <initializer_list>
#include <vector>

#include "app/services/RZAnalysisService.h"
#include "app/services/RZExportService.h"
#include "app/services/RZFavouritesService.h"
#include "app/services/RZOpenRecipeService.h"
#include "app/services/RZPublishService.h"
#include "app/services/RZShoppingListService.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"

namespace {

// What the plug-in hands to the services of planned meals: its selections and its documents.
constexpr std::initializer_list<RTCTag> kMealSubjects = {
    kMenuSel, kMenuItemSel, kDayplanSel, kMealplanSel, kAppendixRecipes,
    kMenuTag, kMealplanTag, kCalendarTag, kRecipe};

// For services whose constructor takes the window alone. The function makes a new service at each
// call and hands it out as a raw pointer.
template <class Service>
void RegisterFor(RZObjectFactory& factory, std::initializer_list<RTCTag> kinds, const char* verb) {
  for (RTCTag kind : kinds) {
    factory.RegisterService(kind, verb, [](CWnd* window) -> RZService* { return new Service(window); });
  }
}

}  // namespace

void RZHostServices::Register(RZObjectFactory& factory) {
  RegisterFor<RZShoppingListService>(factory, kMealSubjects, vAddSList);
  RegisterFor<RZFavouritesService>(factory, kMealSubjects, vAddFave);
  RegisterFor<RZExportService>(factory, {kCookbookSel}, vExport);
  RegisterFor<RZOpenRecipeService>(factory, {kRecipe}, vOpen);
  for (const char* verb : {vNutritionAnalysis, vCostAnalysis}) {
    // The verbs are compared by address, not by text, so the loop's list has to hold the constants
    // themselves.
    const auto kind = verb == vCostAnalysis ? RZMealAnalysis::Kind::kCost : RZMealAnalysis::Kind::kNutrition;
    std::vector<RTCTag> kinds(kMealSubjects);
    // A single ingredient can be analysed for nutrition but not for cost, hence a copy of the
    // shared kinds that can grow.
    if (kind == RZMealAnalysis::Kind::kNutrition) kinds.push_back(kRecipeIngredient);
    for (RTCTag subject : kinds) {
      // Captured by value, since the function is called after the loop variable is gone.
      factory.RegisterService(subject, verb, [kind](CWnd* window) -> RZService* { return new RZAnalysisService(window, kind); });
    }
  }
  for (const char* verb : {vPublish, vPublishModal, vPageDesign}) {
    // vPublish and vPublishModal lead to the same mode; only vPageDesign differs.
    const auto mode = verb == vPageDesign ? RZPublishService::Mode::kPageDesign : RZPublishService::Mode::kPublish;
    for (RTCTag kind : kMealSubjects) {
      factory.RegisterService(kind, verb, [mode](CWnd* window) -> RZService* { return new RZPublishService(window, mode); });
    }
  }
}
