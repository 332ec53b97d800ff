// The plug-in's entry points: the only symbols the library exports.
#include <memory>
#include <new>
#include <vector>

#include "host/model/RZRegistrar.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "plugin/RZMealsClassFactory.h"
#include "plugin/RZPluginMealsParts.h"

#define MEALS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr const char* kPluginName = "VEVivodUVA";

// The factories handed out, released when the library is unloaded.
std::vector<std::unique_ptr<RZMealsClassFactory>>& Factories() {
  static std::vector<std::unique_ptr<RZMealsClassFactory>> factories;
  return factories;
}

// The parts of the Meals windows, for the library's lifetime.
RZPluginMealsParts& Parts() {
  static RZPluginMealsParts parts;
  return parts;
}

}  // namespace

// Declares the views (meal plan, calendar, menu, in that order) and then the service; the
// first refusal ends the sequence.
MEALS_EXPORT bool Register(RZRegistrar* registrar) {
  for (RTCTag kind : {kMealplanTag, kCalendarTag, kMenuTag}) {
    if (registrar->RegisterView(kind, vOpen, kPluginName) == 0) {
      return false;
    }
  }
  return registrar->RegisterService(kCookbookSel, vAddMeals, kPluginName) != 0;
}

// Hands out a new class factory; stores null when it cannot be made, and answers 1 always.
MEALS_EXPORT int InitPlugin(RZClassFactory** out) {
  // The Meals windows made from now on get the plug-in's parts, unless others are in place.
  if (RZMealsParts::Get() == nullptr) {
    RZMealsParts::Install(&Parts());
  }
  auto factory = std::unique_ptr<RZMealsClassFactory>(new (std::nothrow) RZMealsClassFactory());
  *out = factory.get();
  if (factory) {
    Factories().push_back(std::move(factory));
  }
  return 1;
}
