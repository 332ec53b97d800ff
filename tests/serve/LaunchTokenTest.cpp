// The launch token: random at each launch, matched whole, read from the page's cookies.
#include "app/serve/RZLaunchToken.h"

#include <gtest/gtest.h>

namespace {

// Both tokens come from the default constructor, so a fixed value would fail the last check.
// Upper-case hex digits would fail too.
TEST(LaunchTokenTest, IsSixtyFourHexDigitsAndNewAtEachLaunch) {
  const RZLaunchToken first;
  const RZLaunchToken second;
  EXPECT_EQ(first.GetValue().size(), 64u);
  EXPECT_EQ(first.GetValue().find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(first.GetValue(), second.GetValue());
}

TEST(LaunchTokenTest, MatchesOnlyTheWholeToken) {
  const RZLaunchToken token("0123456789abcdef");
  EXPECT_TRUE(token.Matches("0123456789abcdef"));
  // Each wrong value differs in one way: empty, one character short, one too long, first digit
  // changed, last letter in upper case. A prefix or case-blind comparison would let one of them
  // through.
  for (const char* other : {"", "0123456789abcde", "0123456789abcdef0", "1123456789abcdef", "0123456789abcdeF"}) {
    EXPECT_FALSE(token.Matches(other)) << other;
  }
  EXPECT_FALSE(RZLaunchToken("").Matches("")) << "an empty token opens nothing";
}

TEST(LaunchTokenTest, FindsTheCookieAmongOthers) {
  struct Case {
    const char* header;
    const char* value;
  };
  // The name must match whole, so xmeals_token does not count. A missing cookie, a name without
  // "=" and an empty value all give "", so a caller cannot tell them apart.
  for (const Case& c : {Case{"meals_token=abc", "abc"}, Case{"a=1; meals_token=abc; b=2", "abc"},
                        Case{"xmeals_token=abc", ""}, Case{"meals_token", ""}, Case{"", ""}, Case{"a=1;;meals_token=", ""}}) {
    EXPECT_EQ(RZLaunchToken::FindCookie(c.header, "meals_token"), c.value) << c.header;
  }
}

}  // namespace
