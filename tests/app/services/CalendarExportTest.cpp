// The calendar as iCalendar, read back with the same library a calendar program uses.
#include <gtest/gtest.h>

#include <libical/ical.h>

#include <map>
#include <memory>
#include <string>

#include "app/services/RZCalendarExport.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

// Meals planned in a calendar are written out as iCalendar text, parsed again with libical and
// compared by UID. ReadBack copies each event into an Event, so the tests never touch libical's
// own memory. The tests then look events up under the UID that MakeUid computes, which ties the
// UID scheme, the span of days and the escaping of texts to what a reader of the export gets.
struct Event {
  std::string summary;
  std::string description;
  std::string start;  // as icaltime_as_ical_string gives it
  bool allDay = false;
};

// The events of an iCalendar text, by UID.
std::map<std::string, Event> ReadBack(const std::string& text) {
  std::map<std::string, Event> events;
  // The pointer frees the whole component tree on return, so whatever is kept from it must be
  // copied into an Event first.
  std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> calendar(icalparser_parse_string(text.c_str()),
                                                                         &icalcomponent_free);
  EXPECT_NE(calendar, nullptr);
  if (!calendar) return events;
  // libical keeps the place of this walk inside the calendar component, so a second walk over the
  // same calendar must not start within the loop.
  for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e != nullptr;
       e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
    Event event;
    // The getter gives null for an event without a summary, and a std::string must not be built
    // from null.
    event.summary = icalcomponent_get_summary(e) ? icalcomponent_get_summary(e) : "";
    event.description = icalcomponent_get_description(e) ? icalcomponent_get_description(e) : "";
    const icaltimetype start = icalcomponent_get_dtstart(e);
    event.start = icaltime_as_ical_string(start);
    event.allDay = start.is_date != 0;
    // Events sharing a UID collapse into one entry, so the map's size counts distinct UIDs.
    events[icalcomponent_get_uid(e)] = event;
  }
  return events;
}

class CalendarExportTest : public ServicesFixture {};

TEST_F(CalendarExportTest, OneEventPerMealAtItsTimeOrAllDay) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long day = Day(2026, 12, 24);
  AFXPtrLock<RZMenu> dinner = AddMeal(*calendar, day, 6, 4, "Réveillon");
  // 19 * 3600 + 30 * 60 is 70200 seconds after midnight, read back as T193000; lunch gets no time
  // and so becomes an all-day event.
  dinner->SetTime(19 * 3600 + 30 * 60);
  AddIngredientLine(*dinner, "huîtres", 24);
  AddIngredientLine(*dinner, "pain de seigle");
  AFXPtrLock<RZMenu> lunch = AddMeal(*calendar, day, 4, 2);
  AddIngredientLine(*lunch, "soupe");
  // A meal that holds nothing is no event.
  AddMeal(*calendar, day + 86400, 1, 2);

  // The span includes its last day, where the empty meal lies, so two events prove that meal was
  // dropped and not merely out of range.
  const std::map<std::string, Event> events = ReadBack(RZCalendarExport::Write(*calendar, day, day + 86400, 0));
  ASSERT_EQ(events.size(), 2u);
  const Event& reveillon = events.at(RZCalendarExport::MakeUid(day, 6, 0));
  EXPECT_EQ(reveillon.summary, "Réveillon");
  EXPECT_EQ(reveillon.description, "24 huîtres\npain de seigle");
  EXPECT_EQ(reveillon.start, "20261224T193000");
  EXPECT_FALSE(reveillon.allDay);
  const Event& midday = events.at(RZCalendarExport::MakeUid(day, 4, 0));
  EXPECT_TRUE(midday.allDay);
  EXPECT_EQ(midday.start, "20261224");
}

TEST_F(CalendarExportTest, ExportingAgainKeepsTheUidsOnlyTheSpanAsked) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long first = Day(2026, 1, 5);
  for (int d = 0; d < 3; ++d) {
    AddIngredientLine(*AddMeal(*calendar, first + d * 86400, 4, 2, "Déjeuner"), "pâtes");
  }
  // Three days are planned and two asked for; the last argument differs between the exports, 10
  // then 99, and must not affect the UIDs.
  const std::map<std::string, Event> before = ReadBack(RZCalendarExport::Write(*calendar, first, first + 86400, 10));
  // The person renames a meal and exports again, later.
  calendar->GetDay(first)->GetMenu(0)->SetTitle("Pâtes fraîches");
  const std::map<std::string, Event> after = ReadBack(RZCalendarExport::Write(*calendar, first, first + 86400, 99));
  ASSERT_EQ(before.size(), 2u);
  ASSERT_EQ(after.size(), 2u);
  for (const auto& [uid, event] : before) {
    ASSERT_TRUE(after.count(uid)) << uid;
  }
  EXPECT_EQ(after.at(RZCalendarExport::MakeUid(first, 4, 0)).summary, "Pâtes fraîches");
}

TEST_F(CalendarExportTest, TwoMealsOfOneCourseOnOneDayGetTwoUids) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long day = Day(2027, 6, 1);
  AddIngredientLine(*AddMeal(*calendar, day, 3, 1), "pomme");
  AddIngredientLine(*AddMeal(*calendar, day, 3, 1), "poire");
  EXPECT_EQ(ReadBack(RZCalendarExport::Write(*calendar, day, day, 0)).size(), 2u);
}

TEST_F(CalendarExportTest, TextsWithTheFormatsOwnCharactersReadBackAsWritten) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  const long day = Day(2026, 5, 1);
  // Semicolon, comma and backslash are escaped in iCalendar texts; the literal ends in a single
  // backslash, which unescaped would swallow what follows.
  AddIngredientLine(*AddMeal(*calendar, day, 4, 2, "Fête; pique-nique, dehors\\"), "pain, beurre; confiture");
  const std::map<std::string, Event> events = ReadBack(RZCalendarExport::Write(*calendar, day, day, 0));
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events.begin()->second.summary, "Fête; pique-nique, dehors\\");
  EXPECT_EQ(events.begin()->second.description, "pain, beurre; confiture");
}

}  // namespace
