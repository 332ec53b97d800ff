/*
 * Checks that preferences are stored, announced and read back, and that bad stored values do not
 * replace the defaults. The preferences are a single shared object that loads its values when a
 * store is attached. Tests therefore change them through setters, or write raw bytes with
 * SavePreferences and attach the store again to have them read. The helper functions build those
 * bytes in the stored form, including values that the typed setters could not express.
 */
#include <gtest/gtest.h>

#include "host/model/RZPreferences.h"
#include "host/rtc/RTCListCodec.h"
#include "ModelFixture.h"

namespace {

// Attaches the fixture's store to the preferences as well, which the fixture itself does only for
// the factory.
class PreferencesTest : public ModelFixture {
 protected:
  void SetUp() override {
    // This has to come first: it opens the store that store() dereferences on the next line.
    ModelFixture::SetUp();
    RZPreferences::Instance().AttachStore(&store());
  }
};

// Gathers the ids from each preference notice in the order they arrive. Ids are not merged, so a
// notice sent twice would show up as a repeated entry.
struct Listener : AFXObserver {
  std::vector<int> ids;
  void Update(AFXChanged& notice) override {
    if (auto* changed = dynamic_cast<RZPrefsChanged*>(&notice)) {
      for (int i = 0; i < changed->GetChangedPrefIDCount(); ++i) ids.push_back(changed->GetChangedPrefID(i));
    }
  }
};

TEST_F(PreferencesTest, AChangeIsStoredAndAnnouncedWithItsId) {
  RZPreferences& prefs = RZPreferences::Instance();
  Listener window;
  prefs.Attach(&window);
  // The default is 1, so 0 is a real change and is announced.
  prefs.SetInteger(kPrefFirstWeekday, 0);
  prefs.SetInteger(kPrefFirstWeekday, 0);  // no change: no notice
  prefs.SetFont(kPrefHeadingFont, RZFontInfo{"Serif", 18, 700, true});
  prefs.SetColor(kPrefGridColor, 0x00112233);
  prefs.SetLastMenu("Fête");
  // The listener is a local and the preferences outlive it, so it must be detached before the test
  // ends.
  prefs.Detach(&window);
  // The first id is written as the number 16 and not by its name, which ties kPrefFirstWeekday to
  // that number. The same ids are the keys under which values are stored.
  EXPECT_EQ(window.ids, (std::vector<int>{16, kPrefHeadingFont, kPrefGridColor, kPrefLastMenu}));

  OpenStore();
  // OpenStore passes the new store to the factory only. The preferences need their own attach,
  // which also loads the stored values.
  prefs.AttachStore(&store());
  EXPECT_EQ(prefs.GetFirstWeekday(), 0);
  EXPECT_EQ(prefs.GetFont(kPrefHeadingFont), (RZFontInfo{"Serif", 18, 700, true}));
  EXPECT_EQ(prefs.GetColor(kPrefGridColor), 0x00112233u);
  EXPECT_EQ(prefs.GetLastMenu(), "Fête");
}

TEST_F(PreferencesTest, AStoredValueOfTheWrongShapeKeepsTheDefault) {
  RZPreferences& prefs = RZPreferences::Instance();
  const int defaultWeekday = prefs.GetFirstWeekday();
  const RZFontInfo defaultFont = prefs.GetFont(kPrefDisplayFont);
  // Three raw bytes that are not the encoded list a stored preference consists of.
  ASSERT_TRUE(store().SavePreferences({{kPrefFirstWeekday, {1, 2, 3}}}).ok());
  prefs.SetText(kPrefLastMenu, "x");
  // A font stored where a number belongs.
  prefs.SetFont(kPrefDisplayFont, RZFontInfo{"Mono", 10, 400});
  // Takes the bytes of a properly stored font, so that under the other id they decode well and
  // only their kind is wrong.
  const RZBytes fontBytes = store().LoadPreferences().at(kPrefDisplayFont);
  ASSERT_TRUE(store().SavePreferences({{kPrefCalendarDaysToKeep, fontBytes}}).ok());
  prefs.AttachStore(&store());
  EXPECT_EQ(prefs.GetFirstWeekday(), defaultWeekday);
  EXPECT_EQ(prefs.GetCalendarDaysToKeep(), 365);
  // The font under its own id is still taken: a bad entry does not stop the good ones from
  // loading.
  EXPECT_NE(prefs.GetFont(kPrefDisplayFont), defaultFont);
}

// The byte form of a stored preference: (kind, 0) the alternative (0 number, 1 text, 2
// font), then its fields.
RZBytes StoredValue(std::int64_t alternative, std::initializer_list<RTCPropertyData> fields) {
  RTCPropertyList list;
  list.SetInteger(RTCMakeTag("kind"), 0, alternative);
  std::int32_t index = 0;
  // The fields are numbered from 0 in the order given, and that order carries their meaning: for a
  // font it is face, height, weight, then the last flag.
  for (const RTCPropertyData& field : fields) list.Set(RTCMakeTag("fild"), index++, field);
  return RTCEncodeList(list);
}

// Takes 64 bits so that a test can store numbers that do not fit an int.
RZBytes StoredNumber(std::int64_t value) { return StoredValue(0, {RTCPropertyData::Integer(value)}); }

// Height and weight are 64 bits wide for the same reason. The last field is 0, which reads back as
// false.
RZBytes StoredFont(std::string face, std::int64_t height, std::int64_t weight) {
  return StoredValue(2, {RTCPropertyData::Text(std::move(face)), RTCPropertyData::Integer(height),
                         RTCPropertyData::Integer(weight), RTCPropertyData::Integer(0)});
}

TEST_F(PreferencesTest, StoredValuesOutOfRangeKeepTheDefault) {
  RZPreferences& prefs = RZPreferences::Instance();
  const RZFontInfo defaultFont = prefs.GetFont(kPrefDisplayFont);
  struct Case {
    const char* what;
    int id;
    RZBytes stored;
  };
  // The wide values are chosen to look harmless once cut to 32 bits: 2^32 + 13 would become a font
  // height of 13. The range therefore has to be checked on the full stored number. The height
  // 2113929229 does fit an int, so only a limit on the height itself can refuse it.
  const Case cases[] = {
      {"a font height that overflows when a cell is drawn", kPrefDisplayFont, StoredFont("Sans", 2113929229, 400)},
      {"a font height wider than int (2^32 + 13)", kPrefHeadingFont, StoredFont("Sans", 4294967309, 700)},
      {"a font height of 0", kPrefListFont, StoredFont("Sans", 0, 400)},
      {"a font weight of -1", kPrefLabelFont, StoredFont("Sans", 12, -1)},
      {"a font without a face", kPrefTabFont, StoredFont("", 12, 400)},
      {"a weekday after Saturday", kPrefFirstWeekday, StoredNumber(7)},
      {"a weekday wider than int (2^32 + 1)", kPrefFirstWeekday, StoredNumber(4294967297)},
      {"days to keep beyond a century", kPrefCalendarDaysToKeep, StoredNumber(2147483647)},
      {"a negative tooltip delay", kPrefTooltipDelay, StoredNumber(-500)},
      {"a colour with bits beyond RGB", kPrefGridColor, StoredNumber(0x7FFFFFFF)},
      {"a switch of 2", kPrefFastFill, StoredNumber(2)},
      {"an unknown item kind", kPrefDefaultItemType, StoredNumber('X')},
      {"a last menu of 2000 bytes", kPrefLastMenu, StoredValue(1, {RTCPropertyData::Text(std::string(2000, 'a'))})},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(store().SavePreferences({{c.id, c.stored}}).ok()) << c.what;
  }
  // An id that no preference has is not taken either.
  ASSERT_TRUE(store().SavePreferences({{99, StoredNumber(5)}}).ok());
  // The values are loaded here, after all of them have been saved.
  prefs.AttachStore(&store());

  EXPECT_EQ(prefs.GetFont(kPrefDisplayFont), defaultFont);
  // The default is 15, so a height cut down to 13 would fail this check.
  EXPECT_EQ(prefs.GetFont(kPrefHeadingFont).height, 15);
  EXPECT_EQ(prefs.GetFont(kPrefListFont).height, 12);
  EXPECT_EQ(prefs.GetFont(kPrefLabelFont).weight, 700);
  EXPECT_EQ(prefs.GetFont(kPrefTabFont).face, "Sans");
  EXPECT_EQ(prefs.GetFirstWeekday(), 1);
  EXPECT_EQ(prefs.GetCalendarDaysToKeep(), 365);
  EXPECT_EQ(prefs.GetInteger(kPrefTooltipDelay), 500);
  EXPECT_EQ(prefs.GetColor(kPrefGridColor), 0xC8C0B4u);
  EXPECT_EQ(prefs.GetInteger(kPrefFastFill), 1);
  EXPECT_EQ(prefs.GetInteger(kPrefDefaultItemType), 'R');
  EXPECT_EQ(prefs.GetLastMenu(), "");
  // An unknown id reads as 0 and not as the 5 that was stored under it.
  EXPECT_EQ(prefs.GetInteger(static_cast<RZPrefID>(99)), 0);
}

// The counterpart of the test above: unusual but permitted values must not fall back to the
// defaults.
TEST_F(PreferencesTest, StoredValuesInRangeAreTaken) {
  RZPreferences& prefs = RZPreferences::Instance();
  ASSERT_TRUE(store()
                  .SavePreferences({{kPrefDisplayFont, StoredFont("Serif", 144, 1000)},
                                    {kPrefFirstWeekday, StoredNumber(6)},
                                    {kPrefCalendarDaysToKeep, StoredNumber(0)},
                                    {kPrefGridColor, StoredNumber(0x02FFFFFF)},
                                    {kPrefDefaultItemType, StoredNumber('T')}})
                  .ok());
  prefs.AttachStore(&store());
  EXPECT_EQ(prefs.GetFont(kPrefDisplayFont), (RZFontInfo{"Serif", 144, 1000, false}));
  EXPECT_EQ(prefs.GetFirstWeekday(), 6);
  // Zero is a value of its own here and is not replaced by the default of 365.
  EXPECT_EQ(prefs.GetCalendarDaysToKeep(), 0);
  // The top byte may hold 0x02, while 0x7FFFFFFF in the test above is refused.
  EXPECT_EQ(prefs.GetColor(kPrefGridColor), 0x02FFFFFFu);
  EXPECT_EQ(prefs.GetInteger(kPrefDefaultItemType), 'T');
}

}  // namespace
