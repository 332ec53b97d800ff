/*
 * Maps each kind of content to a clipboard format id, going through RZClipboardFormat by fixed
 * name for reference lists and by tag text for record streams. No id is stored here: each call
 * asks the registration again.
 */
#include "clipboard/RZClipboardFormats.h"

#include "clipboard/RZClipboardFormat.h"
#include "host/model/RZTags.h"

unsigned RZClipboardFormats::RecipeList() { return RZClipboardFormat(kRecipeListName).GetId(); }
unsigned RZClipboardFormats::MenuList() { return RZClipboardFormat(kMenuListName).GetId(); }
unsigned RZClipboardFormats::MealPlanList() { return RZClipboardFormat(kMealPlanListName).GetId(); }
unsigned RZClipboardFormats::MenuItemList() { return RZClipboardFormat(kMenuItemListName).GetId(); }

unsigned RZClipboardFormats::DayRecords() { return ForRecordTag(kDayplan); }
unsigned RZClipboardFormats::MenuRecords() { return ForRecordTag(kMenuTag); }
unsigned RZClipboardFormats::MenuItemRecords() { return ForRecordTag(kMenuItem); }
unsigned RZClipboardFormats::MealPlanRecords() { return ForRecordTag(kMealplanTag); }

unsigned RZClipboardFormats::ForRecordTag(RTCTag objectType) { return RZClipboardFormat(objectType).GetId(); }

// Days are offered under the meal plan list, while kMealplanTag itself has no case and gives 0.
// Callers need to treat 0 as having no list format.
unsigned RZClipboardFormats::ReferenceListFor(RTCTag objectType) {
  switch (objectType) {
    case kMenuItem:
      return MenuItemList();
    case kMenuTag:
      return MenuList();
    case kDayplan:
      return MealPlanList();
    default:
      return 0;
  }
}
