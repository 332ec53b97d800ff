/*
 * Flattens what is selected, or a span of calendar days, into meals with their lines and a
 * separate list of recipes. AddSubject unpacks a sort into its objects, AddObject chooses by type,
 * and days, plans and calendars all come down to AddMenu. Meals are begun in StartMeal, which also
 * notes their day. FindRecipe opens the recipe behind a line on demand and keeps it for later
 * calls.
 */
#include "app/services/RZMealCollection.h"

#include "host/model/RTCObjectSort.h"
#include "host/model/RZTags.h"

void RZMealCollection::AddSubject(RZObject* subject) {
  if (auto* sort = dynamic_cast<RTCObjectSort*>(subject)) {
    const int sections = sort->GetSectionCount();
    for (int s = 0; s < sections; ++s) {
      RTCRCPtr<RTCSortSectionList> section = sort->GetSectionAt(s);
      // A section that is null counts as empty.
      const int count = section ? section->GetCount() : 0;
      for (int i = 0; i < count; ++i) {
        RTCObjectHandle handle;
        section->GetHandleAt(i, handle);
        AddObject(handle.GetObject());
      }
    }
    return;
  }
  // A subject of another type becomes null in the cast, and AddObject ignores it.
  AddObject(dynamic_cast<RZRTCObject*>(subject));
}

void RZMealCollection::AddCalendarDays(RZCalendar& calendar, long from, long to) {
  for (long date : calendar.GetDayDates()) {
    // Both ends of the span are included.
    if (date >= from && date <= to) {
      AddDay(*calendar.GetDay(date));
    }
  }
}

// An object of a type not listed here is passed over silently.
void RZMealCollection::AddObject(RZRTCObject* object) {
  if (object == nullptr) {
    return;
  }
  if (auto* day = dynamic_cast<RZDay*>(object)) {
    AddDay(*day);
  } else if (auto* menu = dynamic_cast<RZMenu*>(object)) {
    AddMenu(*menu);
  } else if (auto* line = dynamic_cast<RZMenuItem*>(object)) {
    AddLine(*line);
  } else if (auto* plan = dynamic_cast<RZPlanner*>(object)) {
    const int days = plan->GetLastDay();
    for (int d = 0; d < days; ++d) {
      AddDay(*plan->GetDay(static_cast<unsigned>(d)));
    }
  } else if (auto* calendar = dynamic_cast<RZCalendar*>(object)) {
    for (long date : calendar->GetDayDates()) {
      AddDay(*calendar->GetDay(date));
    }
  } else if (auto* recipe = dynamic_cast<RZRecipe*>(object)) {
    recipes_.emplace_back(recipe);
  }
}

void RZMealCollection::AddDay(RZDay& day) {
  const int meals = day.GetMenuCount();
  for (int m = 0; m < meals; ++m) {
    AddMenu(*day.GetMenu(m));
  }
}

// A menu in a planner's day gets a planDay, one in another day gets a date, and one outside a day
// gets neither. The reference returned points into meals_, so it must be used before another meal
// is started.
RZCollectedMeal& RZMealCollection::StartMeal(RZMenu& menu) {
  RZCollectedMeal& meal = meals_.emplace_back();
  meal.menu = &menu;
  if (auto* day = dynamic_cast<RZDay*>(menu.GetParent())) {
    if (dynamic_cast<RZPlanner*>(day->GetParent()) != nullptr) {
      meal.planDay = day->GetPosition();
    } else {
      meal.date = day->GetDate();
    }
  }
  return meal;
}

// A menu without items still makes a meal, which is why IsEmpty looks at the lines and not at the
// number of meals.
void RZMealCollection::AddMenu(RZMenu& menu) {
  RZCollectedMeal& meal = StartMeal(menu);
  const int count = menu.GetItemCount();
  meal.lines.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    meal.lines.push_back(menu.GetItem(i));
  }
}

// Only the last meal is compared, so lines of one menu share a meal when they arrive one after
// another. A line outside a menu is dropped.
void RZMealCollection::AddLine(RZMenuItem& line) {
  auto* menu = dynamic_cast<RZMenu*>(line.GetParent());
  if (menu == nullptr) {
    return;
  }
  // Lines of one menu selected together make one meal.
  RZCollectedMeal& meal = meals_.empty() || meals_.back().menu.Get() != menu ? StartMeal(*menu) : meals_.back();
  meal.lines.emplace_back(&line);
}

bool RZMealCollection::IsEmpty() const {
  if (!recipes_.empty()) {
    return false;
  }
  for (const RZCollectedMeal& meal : meals_) {
    if (!meal.lines.empty()) {
      return false;
    }
  }
  return true;
}

// The pointer returned is borrowed: opened_ holds the lock that keeps the recipe open, so callers
// must not keep the pointer longer than the collection.
RZRecipe* RZMealCollection::FindRecipe(const RZMenuItem& line) {
  const RZPersistentReference reference = line.GetEmbeddedRecipe();
  if (reference.IsEmpty() || reference.GetRZObjectType() != kRecipe) {
    return nullptr;
  }
  const auto found = opened_.find(reference.GetName());
  if (found != opened_.end()) {
    return found->second.Get();
  }
  AFXPtrLock<RZObject> object = reference.Dereference();
  AFXPtrLock<RZRecipe> recipe(dynamic_cast<RZRecipe*>(object.Get()));
  // A reference that did not open as a recipe is stored too, as null, so later lines with the same
  // name get null without another attempt.
  opened_[reference.GetName()] = recipe;
  return recipe.Get();
}
