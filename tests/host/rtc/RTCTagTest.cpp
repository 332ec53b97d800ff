// A tag is made of one to four characters, blanks filling the rest; its text drops them.
#include "host/rtc/RTCTag.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/RequireDeath.h"

namespace {

TEST(Tag, FourCharactersOrFewerPaddedWithBlanks) {
  struct Case {
    const char* text;
    RTCTag tag;
    const char* back;
  };
  const Case cases[] = {
      {"Menu", 0x4D656E75, "Menu"},
      {"Cal", 0x43616C20, "Cal"},
      {"x", 0x78202020, "x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RTCMakeTag(c.text), c.tag) << c.text;
    EXPECT_EQ(RTCTagText(c.tag), c.back);
  }
}

TEST(Tag, MakingOneOfNoneOrMoreThanFourCharactersStopsAtTheCall) {
  for (const std::string text : {"", "Menus"}) {
    EXPECT_REQUIRE_STOPS(RTCMakeTag(text)) << '"' << text << '"';
  }
}

}  // namespace
