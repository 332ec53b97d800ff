/*
 * Checks UTF-8 string helpers, mostly by looping over small tables of input and expected result,
 * with a few single calls beside them. The tests share no state, so their order doesn't matter.
 * Counts and limits are in characters, while RZCharOffset answers in bytes.
 */
#include "host/ui/text/RZText.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTest, CountsAndCutsCharactersNotBytes) {
  struct Case {
    std::string text;
    std::size_t count;
    std::size_t limit;
    std::string cut;
  };
  // The euro sign is three bytes but one character, so a limit of 1 keeps all three. Its literal
  // is split before the 5 because a hex escape would take in that digit too.
  const Case cases[] = {
      {"Goûter", 6, 3, "Goû"},
      {"déjeuner", 8, 2, "dé"},
      {"", 0, 4, ""},
      {"abc", 3, 10, "abc"},
      {"\xE2\x82\xAC" "5", 2, 1, "\xE2\x82\xAC"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RZCharCount(c.text), c.count) << c.text;
    EXPECT_EQ(RZTruncateChars(c.text, c.limit), c.cut) << c.text;
  }
}

TEST(TextTest, DecodingAndEncodingRoundTrip) {
  const std::string text = "Pâtes \xE2\x82\xAC \xF0\x9F\x8D\x9D";
  const std::u32string decoded = RZDecodeUtf8(text);
  EXPECT_EQ(decoded, (std::u32string{U'P', U'â', U't', U'e', U's', U' ', 0x20AC, U' ', 0x1F35D}));
  std::string encoded;
  for (char32_t c : decoded) encoded += RZEncodeUtf8(c);
  EXPECT_EQ(encoded, text);
}

TEST(TextTest, MalformedBytesDecodeAsReplacementCharacters) {
  struct Case {
    std::string bytes;
    std::u32string decoded;
  };
  // Each bad byte gives its own U+FFFD: a euro sign cut after two bytes yields two, and the x
  // behind it survives.
  const Case cases[] = {
      {"\xFF" "a", {0xFFFD, U'a'}},
      {"\xC3", {0xFFFD}},
      {"\xC0\xAF", {0xFFFD, 0xFFFD}},          // overlong '/'
      {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a surrogate
      {"\xE2\x82" "x", {0xFFFD, 0xFFFD, U'x'}},
  };
  for (const Case& c : cases) EXPECT_EQ(RZDecodeUtf8(c.bytes), c.decoded);
  // 0x110000 is one past the last code point, so it is encoded as U+FFFD, bytes EF BF BD.
  EXPECT_EQ(RZEncodeUtf8(0x110000), "\xEF\xBF\xBD");
  // Two characters precede the offset: a takes one byte and é two, hence 3.
  EXPECT_EQ(RZCharOffset("aé b", 2), 3u);
}

TEST(TextTest, TrimmingTakesBlanksFromBothEndsOnly) {
  struct Case {
    std::string text;
    std::string trimmed;
  };
  const Case cases[] = {
      {"  Menu du jour\t", "Menu du jour"},
      {"Menu  du jour", "Menu  du jour"},
      {" \t ", ""},
      {"", ""},
      {"\nx\n", "\nx\n"},  // only blanks and tabs, unless told otherwise
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RZTrim(c.text), c.trimmed) << c.text;
  }
  EXPECT_EQ(RZTrim("\r\n 7h \n", " \t\n\r"), "7h");
}

TEST(TextTest, OnlyTheFirstPlaceholderIsReplaced) {
  struct Case {
    std::string pattern;
    std::string value;
    std::string filled;
  };
  const Case cases[] = {
      {"Enregistrer « %s » ?", "Soupe", "Enregistrer « Soupe » ?"},
      {"%s et %s", "un", "un et %s"},
      {"sans marque", "x", "sans marque"},
      {"%s", "100 %d %s", "100 %d %s"},  // the value is not read as a format
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RZReplaceFirst(c.pattern, "%s", c.value), c.filled) << c.pattern;
  }
  EXPECT_EQ(RZReplaceFirst("au plus %d caractères", "%d", "40"), "au plus 40 caractères");
}

TEST(TextTest, SplittingKeepsEveryPieceBetweenSeparators) {
  struct Case {
    std::string text;
    std::vector<std::string> pieces;
  };
  // N separators give N + 1 pieces: the three commas of "a,,b," make four, and an empty text is
  // still one empty piece.
  const Case cases[] = {
      {"Inconnu, Petit déjeuner,Brunch", {"Inconnu", " Petit déjeuner", "Brunch"}},
      {"a,,b,", {"a", "", "b", ""}},
      {",", {"", ""}},
      {"", {""}},
      {"seul", {"seul"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RZSplit(c.text, ','), c.pieces) << c.text;
  }
  EXPECT_EQ(RZSplit("1\t2", '\t'), (std::vector<std::string>{"1", "2"}));
}

}  // namespace
