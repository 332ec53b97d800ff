/*
 * Pins down which typed texts RZParseTimeOfDay turns into seconds since midnight and which it
 * answers with an empty optional.
 */
#include "host/ui/text/RZTimeOfDay.h"

#include <gtest/gtest.h>

namespace {

// Spells the expected values: H(7, 30) is 7 * 3600 + 30 * 60 = 27000.
constexpr long H(long hours, long minutes = 0, long seconds = 0) { return hours * 3600 + minutes * 60 + seconds; }

TEST(TimeOfDayTest, ReadsTheFormsPeopleType) {
  struct Case {
    const char* text;
    long seconds;
  };
  // Twelve is the odd hour: 12 AM is 0 and 12 PM stays 12. A single minute digit counts as units,
  // so "1:5" is 3900 seconds.
  const Case cases[] = {
      {"7", H(7)},          {"19", H(19)},         {"0", H(0)},           {"7:30", H(7, 30)},
      {"7h30", H(7, 30)},   {"7H30", H(7, 30)},    {"7.30", H(7, 30)},    {"07:05", H(7, 5)},
      {"7h", H(7)},         {"7:30:15", H(7, 30, 15)}, {"23:59:59", H(23, 59, 59)},
      {"7pm", H(19)},       {"7 PM", H(19)},       {"7am", H(7)},         {"12:15 AM", H(0, 15)},
      {"12:15 PM", H(12, 15)}, {"12am", H(0)},     {"12pm", H(12)},       {"11:59:59pm", H(23, 59, 59)},
      {"7:30 p.m.", H(19, 30)}, {"9a", H(9)},      {"  8:45  ", H(8, 45)}, {"1:5", H(1, 5)},
  };
  for (const Case& c : cases) {
    const std::optional<long> parsed = RZParseTimeOfDay(c.text);
    // Stops the test before an empty optional would be dereferenced below.
    ASSERT_TRUE(parsed.has_value()) << c.text;
    EXPECT_EQ(*parsed, c.seconds) << c.text;
  }
}

TEST(TimeOfDayTest, RefusesWhatIsNotATimeOfDay) {
  // The hour ends at 23 without a suffix; with one, both 0 and 13 are refused.
  const char* cases[] = {"",      "   ",   "midi",   "24",    "25:00", "7:60",   "7:30:60", "13pm",
                         "0am",   "7:",    "7::30",  "7:30pm!", "123",  "7:300", "-7",     "7 heures",
                         "7:30:", "pm",    "7 pm pm", "7h30h",
                         // Runs of digits too long for any number type.
                         "1234567890", "99999999999999999999", "7:1234567890", "7:30:99999999999", "4294967296pm"};
  for (const char* text : cases) EXPECT_FALSE(RZParseTimeOfDay(text).has_value()) << text;
}

}  // namespace
