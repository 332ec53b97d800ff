#include <gtest/gtest.h>

#include "host/model/RZPreferences.h"
#include "ModelFixture.h"

namespace {

class PreferencesTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    RZPreferences::Instance().AttachStore(&store());
  }
};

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
  prefs.SetInteger(kPrefFirstWeekday, 0);
  prefs.SetInteger(kPrefFirstWeekday, 0);  // no change: no notice
  prefs.SetFont(kPrefHeadingFont, RZFontInfo{"Serif", 18, 700, true});
  prefs.SetColor(kPrefGridColor, 0x00112233);
  prefs.SetLastMenu("Fête");
  prefs.Detach(&window);
  EXPECT_EQ(window.ids, (std::vector<int>{16, kPrefHeadingFont, kPrefGridColor, kPrefLastMenu}));

  OpenStore();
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
  ASSERT_TRUE(store().SavePreferences({{kPrefFirstWeekday, {1, 2, 3}}}).ok());
  prefs.SetText(kPrefLastMenu, "x");
  // A font stored where a number belongs.
  prefs.SetFont(kPrefDisplayFont, RZFontInfo{"Mono", 10, 400});
  const RZBytes fontBytes = store().LoadPreferences().at(kPrefDisplayFont);
  ASSERT_TRUE(store().SavePreferences({{kPrefCalendarDaysToKeep, fontBytes}}).ok());
  prefs.AttachStore(&store());
  EXPECT_EQ(prefs.GetFirstWeekday(), defaultWeekday);
  EXPECT_EQ(prefs.GetCalendarDaysToKeep(), 365);
  EXPECT_NE(prefs.GetFont(kPrefDisplayFont), defaultFont);
}

}  // namespace
