// What a typed meal time becomes before it is read: digits alone as hours and minutes, the
// words for noon and midnight, and everything else as typed.
#include <gtest/gtest.h>

#include <string>

#include "plan/RZMealTimeText.h"

namespace {

TEST(MealTimeTextTest, NormalisesWhatIsTyped) {
  struct Case {
    std::string typed;
    std::string normalised;
  };
  const Case cases[] = {
      {"", ""},         {"7", "7"},        {"12", "12"},       {"07", "07"},    {"1230", "12:30"},  {"0915", "9:15"},
      {"000", "0:0"},   {"0000", "0:0"},   {"0030", "0030"},   {"930", "9:30"}, {"2500", "25:00"},  {"midi", "12:0"},
      {"MIDI", "12:0"}, {"Minuit", "0:0"}, {"12:75", "12:75"}, {"7pm", "7pm"},  {"19h30", "19h30"}, {"midis", "midis"},
  };
  for (const Case& c : cases) EXPECT_EQ(RZNormalizeMealTime(c.typed, "midi", "minuit"), c.normalised) << c.typed;
}

TEST(MealTimeTextTest, ReadsTheNormalisedText) {
  EXPECT_EQ(RZReadMealTime("1230", "midi", "minuit"), 45000);
  EXPECT_EQ(RZReadMealTime("0030", "midi", "minuit"), std::nullopt) << "two digits left are read as typed";
  EXPECT_EQ(RZReadMealTime("2500", "midi", "minuit"), std::nullopt);
  EXPECT_EQ(RZReadMealTime(std::string(25000, '1'), "midi", "minuit"), std::nullopt);
}

}  // namespace
