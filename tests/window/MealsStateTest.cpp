// What a Meals window leaves behind when it goes: its state for the next window, kept in
// the store; the purge of old calendar days; and its letting go of the preferences.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/model/RZCalendar.h"
#include "host/model/RZClock.h"
#include "host/model/RZMenu.h"
#include "host/model/RZPreferences.h"
#include "host/ui/controls/CTabCtrl.h"
#include "host/ui/controls/RZListBox.h"
#include "menu/RZMenuView.h"
#include "tests/support/CaseName.h"
#include "tests/window/MealsWindowFixture.h"
#include "window/RZMealList.h"
#include "window/RZMealsState.h"
#include "window/RZMenuList.h"
#include "window/RZNewDocument.h"

namespace {

// Opens Meals windows under a clock fixed on 1 June 2026, lets them go and reads what they left in
// the store. Closing a visible window writes its state and purges old calendar days; a window
// hidden beforehand does neither. Tests that check persistence open the store file again before
// they read, so the values come from the file and not from objects still in memory. Dates are
// handled as whole days before or after the fixed today.
constexpr long kDay = 86400;
// Midnight UTC. Day dates are built as this plus a multiple of kDay, which is why SetUp sets the
// time zone offset to 0.
constexpr long kJune1st2026 = 1780272000;

class MealsStateTest : public MealsWindowFixture {
 protected:
  void SetUp() override {
    MealsWindowFixture::SetUp();
    savedOffset_ = RZClock::Instance().GetTimeZoneOffset();
    RZClock::Instance().SetTimeZoneOffset(0);
    // One hour past midnight, so the current time is not itself the date of a day.
    RZClock::Instance().SetSource([] { return kJune1st2026 + 3600; });
  }
  // The base fixture is taken down first, so whatever it closes still sees the fixed date. Then
  // the shared clock is put back for the tests that follow.
  void TearDown() override {
    MealsWindowFixture::TearDown();
    RZClock::Instance().SetSource(nullptr);
    RZClock::Instance().SetTimeZoneOffset(savedOffset_);
  }

  static void Make(RTCTag kind, const std::string& name) {
    EXPECT_TRUE(RZObjectFactory::Instance().CreateDoc(kind, name, "", 1)) << name;
  }

  // False means that no state was stored under this key for the main window. The tests use both
  // answers.
  static bool StoredState(RZMealsState& state) {
    return RZObjectFactory::Instance().GetState(RZMealsState::kKey, state, RZMealsState::kMainWindow);
  }

  // Calendar days from `first` to `last` days after today, each with a meal.
  static void PlanDays(int first, int last) {
    AFXPtrLock<RZCalendar> calendar = RZOpenCalendar();
    ASSERT_TRUE(calendar);
    // Both ends are included: -4 to 1 makes 6 days, -40 to 1 makes 42.
    for (int d = first; d <= last; ++d) calendar->GetDay(kJune1st2026 + d * kDay)->AddMenu(-1)->SetTitle("Repas");
    ASSERT_EQ(calendar->Commit(0), 1);
  }

  // The days the calendar holds, relative to today, as the store gives them back.
  std::vector<int> StoredDays() {
    // Opening the store again makes the calendar come from the file, so a purge that was not
    // committed would show here.
    OpenStore();
    std::vector<int> days;
    AFXPtrLock<RZCalendar> calendar = RZOpenCalendar();
    // The dates lie on midnights, so the division is exact and days before today come out
    // negative.
    for (long date : calendar->GetDayDates()) days.push_back(static_cast<int>((date - kJune1st2026) / kDay));
    return days;
  }

 private:
  long savedOffset_ = 0;
};

TEST_F(MealsStateTest, TheStateComesBackThroughTheStoreFileClosedAndOpenedAgain) {
  FakeMealsParts& parts = UseParts();
  Make(kMenuTag, "Brunch");
  Make(kMenuTag, "Dîner");
  Make(kMenuTag, "Goûter");
  Make(kMealplanTag, "Semaine");
  Make(kMealplanTag, "Vacances");
  // These values are set before the window opens and differ from one another, so a mix-up of the
  // two dates or of row and column would be noticed.
  parts.mini.displayDate = kJune1st2026 - 2 * kDay;
  parts.mini.date = kJune1st2026 + 9 * kDay;
  parts.mini.SelectCell(AFXCell(3, 2));
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  window->GetMenuList()->SelectRow(2);
  window->GetTabs()->SetCurSel(RZMealsDlg::kPlanningTab);
  window->GetMealList()->SelectRow(1);
  window->ShowMonth();
  window->SetStateFlags(window->GetStateFlags() | 0x100);
  Close();

  // Wipes the fake's dates and cell, so the values found after the next opening can only have come
  // from the stored state.
  parts.mini = FakeMiniCalendar();
  OpenStore();  // a new run of the program on the same file
  RZMealsState stored;
  ASSERT_TRUE(StoredState(stored));
  // The display date was two days before today, and -2 + 7 = 5.
  EXPECT_EQ(stored.firstDate, kJune1st2026 + 5 * kDay) << "the display date and seven days";
  EXPECT_EQ(stored.currentDate, kJune1st2026 + 9 * kDay);

  window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(parts.mini.displayDate, kJune1st2026 + 5 * kDay);
  EXPECT_EQ(parts.mini.date, kJune1st2026 + 9 * kDay);
  EXPECT_TRUE(parts.mini.selected);
  EXPECT_EQ(parts.mini.cell.row, 3u);
  EXPECT_EQ(parts.mini.cell.col, 2u);
  EXPECT_EQ(window->GetTabs()->GetCurSel(), RZMealsDlg::kPlanningTab);
  EXPECT_TRUE(window->GetMealList()->IsWindowVisible());
  EXPECT_FALSE(window->GetMenuList()->IsWindowVisible());
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kMonthShown);
  EXPECT_TRUE(parts.month->IsWindowVisible());
  EXPECT_EQ(window->GetMenuList()->GetListBox()->GetCurSel(), 2);
  EXPECT_EQ(window->GetMealList()->GetListBox()->GetCurSel(), 1);
  EXPECT_EQ(window->GetStateFlags() & 0x100, 0x100u);
}

// UseParts is not called here, so the stored month mode has no calendar to show and the window
// falls back to the menu. No menu was made either, yet one is shown.
TEST_F(MealsStateTest, AStateWhosePartIsMissingShowsTheSelectedMenu) {
  RZMealsState state;
  state.displayMode = RZMealsDlg::kMonthShown;
  state.tabIndex = RZMealsDlg::kMenusTab;
  ASSERT_TRUE(RZObjectFactory::Instance().SetState(RZMealsState::kKey, state, RZMealsState::kMainWindow).ok());
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetDisplayMode(), RZMealsDlg::kMenuShown);
  EXPECT_NE(window->GetMenuView()->GetMenu(), nullptr);
}

TEST_F(MealsStateTest, AHiddenWindowStoresNothingPurgesNothingYetLetsGoAndGoes) {
  PlanDays(-40, 1);
  // If the window were visible, keeping 7 days would remove days -40 to -8, 33 of the 42. That
  // makes the full count at the end meaningful.
  RZPreferences::Instance().SetInteger(kPrefCalendarDaysToKeep, 7);
  RZMealsDlg* window = Open();
  ASSERT_NE(window, nullptr);
  view_->Hide();
  ASSERT_FALSE(window->IsWindowVisible());
  view_->DestroyViewWindow();
  EXPECT_EQ(view_->GetWindow(), nullptr) << "really destroyed";
  // A preference change after the window went reaches no freed window.
  RZPreferences::Instance().SetInteger(kPrefFirstWeekday, (RZPreferences::Instance().GetFirstWeekday() + 1) % 7);
  RZMealsState state;
  EXPECT_FALSE(StoredState(state));
  Close();
  EXPECT_EQ(StoredDays().size(), 42u) << "no day purged";
}

// The purge when a visible window goes: days before today less the days to keep go, and
// the calendar is committed. Keeping 0 days or fewer keeps every day.
struct PurgeCase {
  const char* what;
  int keep;
  std::vector<int> left;
};

// GoogleTest finds this overload by the argument's type and prints the case's words in place of
// its raw bytes.
void PrintTo(const PurgeCase& c, std::ostream* out) { *out << c.what; }

class MealsPurgeTest : public MealsStateTest, public testing::WithParamInterface<PurgeCase> {};

TEST_P(MealsPurgeTest, ClosingPurgesTheDaysOlderThanTheDaysToKeep) {
  PlanDays(-4, 1);
  RZPreferences::Instance().SetInteger(kPrefCalendarDaysToKeep, GetParam().keep);
  ASSERT_NE(Open(), nullptr);
  Close();
  EXPECT_EQ(StoredDays(), GetParam().left) << GetParam().what;
  RZMealsState state;
  EXPECT_TRUE(StoredState(state)) << "a visible window leaves its state";
}

// Six days are planned, -4 to 1. Keeping 2 puts the limit at day -2, which itself stays, so -4 and
// -3 go. Keeping 30 puts it before the first planned day, so nothing goes.
INSTANTIATE_TEST_SUITE_P(
    Keeps, MealsPurgeTest,
    testing::Values(PurgeCase{"two days", 2, {-2, -1, 0, 1}}, PurgeCase{"one day", 1, {-1, 0, 1}},
                    PurgeCase{"more than there are", 30, {-4, -3, -2, -1, 0, 1}},
                    PurgeCase{"zero keeps all", 0, {-4, -3, -2, -1, 0, 1}},
                    PurgeCase{"negative keeps all", -3, {-4, -3, -2, -1, 0, 1}}),
    [](const testing::TestParamInfo<PurgeCase>& info) { return CaseName(info.param.what); });

TEST_F(MealsStateTest, ANewFirstDayOfTheWeekReachesTheMiniCalendar) {
  FakeMealsParts& parts = UseParts();
  ASSERT_NE(Open(), nullptr);
  // Always differs from the current weekday and stays within 0 to 6, so the setting really
  // changes.
  const int other = (RZPreferences::Instance().GetFirstWeekday() + 1) % 7;
  RZPreferences::Instance().SetInteger(kPrefFirstWeekday, other);
  EXPECT_EQ(parts.mini.weekDayStart, other);
}

}  // namespace
