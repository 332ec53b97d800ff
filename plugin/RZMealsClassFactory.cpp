/*
 * Turns a tag and verb into a new object for the caller; allocation does not throw, so null means
 * an unsupported pair or no memory.
 */
#include "plugin/RZMealsClassFactory.h"

#include <new>

#include "host/model/RZTags.h"
#include "host/model/RZVerbs.h"
#include "plugin/RZMealsView.h"
#include "plugin/RZMenuService.h"

AFXObserver* RZMealsClassFactory::CreateObject(RTCTag kind, std::string verb) {
  if (verb == vOpen && (kind == kMealplanTag || kind == kCalendarTag || kind == kMenuTag)) {
    return new (std::nothrow) RZMealsView(kind);
  }
  if (verb == vAddMeals && kind == kCookbookSel) {
    return new (std::nothrow) RZMenuService();
  }
  return nullptr;
}
