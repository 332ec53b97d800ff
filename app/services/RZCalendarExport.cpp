/*
 * Builds an iCalendar text from the calendar's days with libical. Write walks the dates in range,
 * opens one day at a time and turns its filled menus into events through MakeEvent, which draws
 * the title from Summary, the text from Describe and the identity from MakeUid. Dates are counted
 * in seconds, so a meal's start is its day's date plus its time. The component tree belongs to one
 * owning pointer, and events attached to it are freed along with it.
 */
#include "app/services/RZCalendarExport.h"

#include <libical/ical.h>

#include <cstdio>
#include <map>
#include <memory>

#include "app/services/RZShoppingList.h"
#include "host/ui/text/RZDateParts.h"

namespace {

// In seconds, as the dates and meal times it is added to.
constexpr long kMealLength = 3600;

// Freeing the root component frees the events added to it as well, so no event may be freed on its
// own once attached.
struct ComponentFree {
  void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// Starts from libical's null date, which is marked as a date without a time; DateTimeOf has to
// clear that mark.
icaltimetype DateOf(long date) {
  const RZDateParts parts = RZSplitDate(date);
  icaltimetype time = icaltime_null_date();
  time.year = static_cast<int>(parts.year);
  time.month = parts.month;
  time.day = parts.day;
  return time;
}

// A floating date and time: the meal is at that wall-clock time wherever the reader is.
icaltimetype DateTimeOf(long seconds) {
  // No zone is set, which is what makes the time floating.
  const RZDateParts parts = RZSplitDate(seconds);
  icaltimetype time = DateOf(seconds);
  time.is_date = 0;
  time.hour = parts.hour;
  time.minute = parts.minute;
  time.second = parts.second;
  return time;
}

// The meal's lines as a person reads them, one per line.
std::string Describe(RZMenu& menu) {
  std::string text;
  const int count = menu.GetItemCount();
  for (int i = 0; i < count; ++i) {
    AFXPtrLock<RZMenuItem> line = menu.GetItem(i);
    const std::string words = line->GetText();
    if (words.empty()) {
      continue;
    }
    if (!text.empty()) {
      text += '\n';
    }
    // An amount of zero or less is left out rather than printed, and an empty unit adds no second
    // blank between amount and words.
    if (line->GetType() == kIngredientLine && line->GetAmount() > 0) {
      text += RZFormatAmount(line->GetAmount()) + " " + (line->GetUnit().empty() ? "" : line->GetUnit() + " ");
    }
    text += words;
  }
  return text;
}

// Falls back from the menu's own title to its course name, then to "Repas", so that the summary is
// never empty.
std::string Summary(RZMenu& menu) {
  std::string title = menu.GetTitle();
  if (title.empty()) {
    title = menu.GetCourseName();
  }
  // Course names carry a leading blank.
  while (!title.empty() && title.front() == ' ') title.erase(0, 1);
  return title.empty() ? std::string("Repas") : title;
}

icalcomponent* MakeEvent(RZMenu& menu, long date, int course, int ordinal, const icaltimetype& stamp) {
  icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
  icalcomponent_add_property(event, icalproperty_new_uid(RZCalendarExport::MakeUid(date, course, ordinal).c_str()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
  // A negative time means that the meal has none; 0 is midnight and counts as a time.
  const long time = menu.GetTime();
  if (time >= 0) {
    icalcomponent_add_property(event, icalproperty_new_dtstart(DateTimeOf(date + time)));
    icalcomponent_add_property(event, icalproperty_new_dtend(DateTimeOf(date + time + kMealLength)));
  } else {
    icalcomponent_add_property(event, icalproperty_new_dtstart(DateOf(date)));
    // The end date of an event is exclusive in iCalendar, so a whole-day meal ends on the date of
    // the next day.
    icalcomponent_add_property(event, icalproperty_new_dtend(DateOf(date + 86400)));
  }
  icalcomponent_add_property(event, icalproperty_new_summary(Summary(menu).c_str()));
  const std::string description = Describe(menu);
  if (!description.empty()) {
    icalcomponent_add_property(event, icalproperty_new_description(description.c_str()));
  }
  return event;
}

}  // namespace

std::string RZCalendarExport::MakeUid(long date, int course, int ordinal) {
  const RZDateParts parts = RZSplitDate(date);
  char uid[96];
  // Course 2, ordinal 0 on 24 December 2026 gives "meal-20261224-2-0@meals". Changing this form
  // would make calendars that already hold the events take them for new ones.
  std::snprintf(uid, sizeof uid, "meal-%04lld%02d%02d-%d-%d@meals", static_cast<long long>(parts.year), parts.month,
                parts.day, course, ordinal);
  return uid;
}

std::string RZCalendarExport::Write(RZCalendar& calendar, long from, long to, long stamp) {
  Component document(icalcomponent_vanew(ICAL_VCALENDAR_COMPONENT, icalproperty_new_version("2.0"),
                                         icalproperty_new_prodid("-//Meals//Meals//FR"),
                                         icalproperty_new_calscale("GREGORIAN"), nullptr));
  // DTSTAMP has to be in universal time, unlike the floating times of the meals.
  const icaltimetype stampTime =
      icaltime_from_timet_with_zone(static_cast<time_t>(stamp), 0, icaltimezone_get_utc_timezone());
  // Day by day, so that only one day's objects are alive at a time.
  for (long date : calendar.GetDayDates()) {
    if (date < from || date > to) {
      continue;
    }
    AFXPtrLock<RZDay> day = calendar.GetDay(date);
    std::map<int, int> ordinals;  // by course
    const int meals = day->GetMenuCount();
    for (int m = 0; m < meals; ++m) {
      AFXPtrLock<RZMenu> menu = day->GetMenu(m);
      if (menu->HoldsContent()) {
        const int course = menu->GetCourse();
        // The ordinal starts at 0 for a course and rises only for menus with content, so an empty
        // menu does not shift the UIDs of those after it. The document takes ownership of the new
        // event.
        icalcomponent_add_component(document.get(), MakeEvent(*menu, date, course, ordinals[course]++, stampTime));
      }
    }
  }
  // The _r variant hands over a buffer that the caller must free, hence the copy into a string
  // first.
  char* text = icalcomponent_as_ical_string_r(document.get());
  std::string out = text != nullptr ? text : "";
  std::free(text);
  return out;
}
