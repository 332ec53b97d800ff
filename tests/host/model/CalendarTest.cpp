/*
 * Checks that calendar days are found by date, that edits reach the store, and that the clock
 * derives today from the time and the zone offset. Dates are seconds since the epoch, and any
 * moment of a day leads to the same day object. Changes are saved at the next idle run or when the
 * last lock on the calendar goes, so tests release their lock and call OpenCalendar again to see
 * what was kept.
 */
#include <gtest/gtest.h>

#include "host/model/RZCalendar.h"
#include "host/model/RZClock.h"
#include "host/model/RZTags.h"
#include "ModelFixture.h"

namespace {

constexpr long kDay = 86400;
// Exactly 20605 times 86400, so dates rounded down to midnight can be compared with it directly.
constexpr long kJune1st2026 = 1780272000;  // a midnight, universal time

class CalendarTest : public ModelFixture {
 protected:
  AFXPtrLock<RZCalendar> OpenCalendar() {
    AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().OpenDoc(kCalendarTag, "Calendrier");
    if (!document) {
      document = RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "Calendrier", 1);
    }
    // The returned lock is made before the local one is released, so the object stays held in
    // between. A document of another type gives a null lock.
    return dynamic_cast<RZCalendar*>(document.Get());
  }
};

TEST_F(CalendarTest, DaysAreKeyedByDateAndDeletingOneMovesNoOther) {
  AFXPtrLock<RZCalendar> calendar = OpenCalendar();
  ASSERT_TRUE(calendar);
  // Asking whether a day exists does not create it; GetDay does.
  EXPECT_EQ(calendar->DayExists(kJune1st2026), 0);
  AFXPtrLock<RZDay> first = calendar->GetDay(kJune1st2026 + 3600);  // any time of the day
  EXPECT_EQ(first->GetDate(), kJune1st2026);
  EXPECT_EQ(calendar->DayExists(kJune1st2026), 1);
  calendar->GetDay(kJune1st2026 + 2 * kDay)->AddMenu(-1)->SetTitle("Pâques");
  EXPECT_EQ(calendar->GetDay(kJune1st2026 + 3600).Get(), first.Get());
  calendar->DelDay(kJune1st2026);
  EXPECT_EQ(calendar->DayExists(kJune1st2026), 0);
  EXPECT_EQ(calendar->GetDay(kJune1st2026 + 2 * kDay)->GetMenu(0)->GetTitle(), "Pâques");
  EXPECT_EQ(calendar->GetDayDates(), (std::vector<long>{kJune1st2026 + 2 * kDay}));
}

TEST_F(CalendarTest, AChangeIsCommittedAtTheNextIdleMomentAndOnlyThatDayIsWritten) {
  AFXPtrLock<RZCalendar> calendar = OpenCalendar();
  // Days 0 to 9 are created and saved first. Later one is edited and one deleted, so 10 - 1 = 9
  // must remain in the store.
  for (long d = 0; d < 10; ++d) calendar->GetDay(kJune1st2026 + d * kDay);
  RZObjectFactory::Instance().RunIdleTasks();
  EXPECT_FALSE(calendar->IsModified());
  EXPECT_EQ(store().LoadDays("Calendrier").size(), 10u);

  calendar->GetDay(kJune1st2026 + 4 * kDay)->AddMenu(-1)->SetTitle(" Déjeuner");
  calendar->DelDay(kJune1st2026 + 9 * kDay);
  EXPECT_TRUE(calendar->IsModified());
  RZObjectFactory::Instance().RunIdleTasks();
  EXPECT_FALSE(calendar->IsModified());
  const auto days = store().LoadDays("Calendrier");
  EXPECT_EQ(days.size(), 9u);
  EXPECT_EQ(days.count(RZCalendar::DayNumber(kJune1st2026 + 9 * kDay)), 0u);

  // Let go before the store is reopened, so that the next calendar is loaded from it and is not
  // the object still in memory.
  calendar = nullptr;
  OpenStore();
  AFXPtrLock<RZCalendar> reopened = OpenCalendar();
  EXPECT_EQ(reopened->GetDay(kJune1st2026 + 4 * kDay)->GetMenu(0)->GetTitle(), " Déjeuner");
  EXPECT_EQ(reopened->GetDayDates().size(), 9u);
}

TEST_F(CalendarTest, ClosingTheCalendarNeverLosesAnEdit) {
  {
    AFXPtrLock<RZCalendar> calendar = OpenCalendar();
    calendar->GetDay(kJune1st2026)->AddMenu(-1)->SetNotes("anniversaire");
  }  // last lock gone before any idle moment
  AFXPtrLock<RZCalendar> calendar = OpenCalendar();
  EXPECT_EQ(calendar->GetDay(kJune1st2026)->GetMenu(0)->GetNotes(), "anniversaire");
}

TEST_F(CalendarTest, DatesBeforeTheEpochFallOnTheirOwnDay) {
  EXPECT_EQ(RZCalendar::DayNumber(0), 0);
  EXPECT_EQ(RZCalendar::DayNumber(kDay - 1), 0);
  // Needs division that rounds down: plain integer division would give 0 for -1 and put the last
  // second before the epoch on the day after it.
  EXPECT_EQ(RZCalendar::DayNumber(-1), -1);
  EXPECT_EQ(RZCalendar::DayNumber(-kDay), -1);
  EXPECT_EQ(RZCalendar::DayNumber(2145830400), 24836);
}

TEST(Clock, TodayIsTheTimeLessTheOffsetRoundedDownToMidnight) {
  RZClock& clock = RZClock::Instance();
  const long savedOffset = clock.GetTimeZoneOffset();
  struct Case {
    long now;
    long offset;
    long today;
  };
  // The offset is subtracted. In the second row 10 - 3600 is 3590 seconds before midnight, hence
  // the day before; in the third -10 + 7200 is 7190 seconds after it, hence already June 1st.
  const Case cases[] = {
      {kJune1st2026 + 10, 0, kJune1st2026},
      {kJune1st2026 + 10, 3600, kJune1st2026 - kDay},       // west: still yesterday
      {kJune1st2026 - 10, -7200, kJune1st2026},             // east: already today
      {kJune1st2026 + kDay - 1, 0, kJune1st2026},
  };
  for (const Case& c : cases) {
    clock.SetSource([&c] { return c.now; });
    clock.SetTimeZoneOffset(c.offset);
    EXPECT_EQ(clock.Today(), c.today) << c.now << " " << c.offset;
  }
  // The clock is one shared instance, so its source and offset are put back for later tests. The
  // last check then reads the restored source.
  clock.SetSource(nullptr);
  clock.SetTimeZoneOffset(savedOffset);
  EXPECT_GT(clock.Now(), kJune1st2026 - 400 * kDay);
}

}  // namespace
