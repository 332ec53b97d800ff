// The plug-in's entry points: the only symbols the library exports.
#include <memory>
#include <new>
#include <vector>

#include "host/model/RZRegistrar.h"
#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "plugin/RZMealsClassFactory.h"

#define MEALS_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

constexpr const char* kPluginName = "VEVivodUVA";

// The factories handed out, released when the library is unloaded.
std::vector<std::unique_ptr<RZMealsClassFactory>>& Factories() {
  static std::vector<std::unique_ptr<RZMealsClassFactory>> factories;
  return factories;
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
  auto factory = std::unique_ptr<RZMealsClassFactory>(new (std::nothrow) RZMealsClassFactory());
  *out = factory.get();
  if (factory) {
    Factories().push_back(std::move(factory));
  }
  return 1;
}
