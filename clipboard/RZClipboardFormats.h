#pragma once
// The catalogue of the formats that menus, meal plans, days, meals, menu items and recipes
// travel in between views, by copy and paste and by drag and drop.
//
// Reference lists (RZClipboardRefList) name stored documents or objects; the receiver
// loads them. Record streams (RZRecordWriter, RZRecordReader) carry the objects' own
// property data, so a copy does not depend on a stored document. Every id is registered
// with the global clipboard when first asked for and stays the same while the process runs.
#include "host/rtc/RTCTag.h"

class RZClipboardFormats {
 public:
  // The names of the reference-list formats.
  static constexpr const char* kRecipeListName = "RZ5Recipe";        // recipes (host lists)
  static constexpr const char* kMenuListName = "RZMenu-List";        // stored menus, meals
  static constexpr const char* kMealPlanListName = "RZMPlan-List";   // stored meal plans, days
  static constexpr const char* kMenuItemListName = "RZMenuItem-List";  // menu items

  // Reference-list formats.
  static unsigned RecipeList();
  static unsigned MenuList();
  static unsigned MealPlanList();
  static unsigned MenuItemList();

  // Record-stream formats, named by the text of their tags.
  static unsigned DayRecords();       // kDayplan
  static unsigned MenuRecords();      // kMenuTag
  static unsigned MenuItemRecords();  // kMenuItem
  static unsigned MealPlanRecords();  // kMealplanTag

  // The record format named by an object type (the tag of a stream's first record).
  // Requires: nothing; any tag gives the format of its text, 0 for tag 0.
  static unsigned ForRecordTag(RTCTag objectType);
  // The reference-list format that objects of a type are offered under: "RZMenuItem-List"
  // for kMenuItem, "RZMenu-List" for kMenuTag, "RZMPlan-List" for kDayplan; 0 otherwise.
  static unsigned ReferenceListFor(RTCTag objectType);
};
