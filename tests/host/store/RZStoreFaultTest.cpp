// Writes that fail in the middle (a write, sync or truncate of the file fails): the store
// reports it and holds the state before the operation, or the whole state after it.
#include <gtest/gtest.h>

#include <functional>

#include "host/store/RZStore.h"
#include "host/store/RZStoreSchema.h"
#include "tests/host/store/FaultInjectingVfs.h"
#include "tests/host/store/SqliteTestConnection.h"
#include "tests/host/store/StoreTestData.h"
#include "tests/host/store/StoreTestFolder.h"

namespace {

using Days = std::map<std::int32_t, RZBytes>;
using DayChanges = std::map<std::int32_t, std::optional<RZBytes>>;

// Works out the expected days: a value sets its day, nullopt removes it, and removing an absent
// day does nothing. Days {1: a, 2: b} with changes {1: nullopt, 3: c} give {2: b, 3: c}. The map
// is taken by value, so the caller's stays as it was.
Days Apply(Days days, const DayChanges& changes) {
  for (const auto& [day, bytes] : changes) {
    if (bytes) {
      days[day] = *bytes;
    } else {
      days.erase(day);
    }
  }
  return days;
}

// What a test reads back of the calendar: its document row's data and its days.
struct CalendarState {
  RZBytes header;
  Days days;
  bool operator==(const CalendarState&) const = default;
};

// A missing document reads as an empty header, which is why the tests give the calendar data that
// is not empty.
CalendarState ReadCalendar(RZStore& store) {
  const std::optional<RZStoredDocument> document = store.LoadDoc(RZStore::kCalendarKind, "Calendrier");
  return {document ? document->data : RZBytes(), store.LoadDays("Calendrier")};
}

// Makes every file operation of `write` fail in turn, on a calendar holding `initial`
// days; after each failure the store must hold the state before, after a success the state
// after, also once reopened, and go on working.
void CheckEveryFailurePoint(const DayChanges& initial, const std::function<RTCStatus(RZStore&)>& write,
                            const CalendarState& before, const CalendarState& after, const std::string& says) {
  // Made before the first store opens, so that its files go through it, and destroyed after the
  // last one closes.
  FaultInjectingVfs vfs;
  bool failed = false;
  bool succeeded = false;
  // Each round starts on a new store and fails one operation later than the round before. The loop
  // ends when the write finishes before reaching the strike; 500 only bounds it.
  for (int strike = 1; !succeeded && strike < 500; ++strike) {
    SCOPED_TRACE("failing operation " + std::to_string(strike));
    StoreTestFolder folder;
    const std::string path = folder.File("meals.db");
    std::unique_ptr<RZStore> store;
    ASSERT_TRUE(RZStore::Open(path, store).ok());
    ASSERT_TRUE(store->SaveDoc({RZStore::kCalendarKind, "Calendrier", "Mes recettes", 1, before.header}).ok());
    ASSERT_TRUE(store->SaveDays("Calendrier", initial).ok());

    // Armed after the setup, so operation 1 is the first one of the write under test.
    vfs.FailAt(strike);
    const RTCStatus status = write(*store);
    // Read before disarming, since FailAt also clears the fired flag.
    const bool fired = vfs.Fired();
    vfs.FailAt(0);

    if (!fired) {
      ASSERT_TRUE(status.ok()) << status.message();
      succeeded = true;
    }
    // A fired fault does not have to fail the write. If the store still reports success, the state
    // after is the one required.
    if (!status.ok()) {
      failed = true;
      EXPECT_NE(status.message().find(says), std::string::npos) << status.message();
      EXPECT_NE(status.message().find(path), std::string::npos) << status.message();
    }
    EXPECT_EQ(ReadCalendar(*store), status.ok() ? after : before);
    // The connection goes on working after the failure.
    ASSERT_TRUE(store->SaveDays("Calendrier", {{25000, TestBytes("ensuite")}}).ok());
    EXPECT_EQ(store->LoadDays("Calendrier").count(25000), 1u);

    // Closing first makes the next read come from the file through a new connection.
    store.reset();
    ASSERT_TRUE(RZStore::Open(path, store).ok());
    CalendarState reopened = ReadCalendar(*store);
    // Day 25000 was added above as a probe and belongs to neither state. Removing it shows that it
    // was kept and lets the rest compare equal.
    EXPECT_EQ(reopened.days.erase(25000), 1u);
    EXPECT_EQ(reopened, status.ok() ? after : before);
    EXPECT_EQ(SqliteTestConnection(path).QueryText("PRAGMA integrity_check"), "ok");
  }
  // Without at least one failure and one full success the loop would have proved nothing.
  EXPECT_TRUE(failed);
  EXPECT_TRUE(succeeded);
}

struct FaultCase {
  DayChanges initial;
  DayChanges change;
  Days before;
  Days after;
};

// Stores days 19000 to 19019, then rewrites 19010 to 19019, adds 19020 to 19029 and deletes 19000
// to 19004, which leaves 19005 to 19029. Replacing, adding and deleting thus share one save, with
// 50,000 bytes of new data to interrupt.
FaultCase ManyDaysChanged() {
  FaultCase c;
  for (int day = 0; day < 20; ++day) {
    c.initial[19000 + day] = PatternBytes(day, 2000);
  }
  for (int day = 10; day < 30; ++day) {
    c.change[19000 + day] = PatternBytes(100 + day, 2500);
  }
  for (int day = 0; day < 5; ++day) {
    c.change[19000 + day] = std::nullopt;
  }
  c.before = Apply({}, c.initial);
  c.after = Apply(c.before, c.change);
  return c;
}

TEST(StoreFaultTest, AFailedSaveOfDaysLeavesThemAsBeforeAndTheStoreUsable) {
  const FaultCase c = ManyDaysChanged();
  CheckEveryFailurePoint(
      c.initial, [&](RZStore& store) { return store.SaveDays("Calendrier", c.change); },
      {TestBytes("cal"), c.before}, {TestBytes("cal"), c.after},
      "Impossible d'enregistrer les jours du calendrier « Calendrier »");
}

TEST(StoreFaultTest, AFailedSaveOfTheCalendarLeavesItsRowAndItsDaysAsBefore) {
  const FaultCase c = ManyDaysChanged();
  // Row and days both change here, so a new row beside old days, or the reverse, matches neither
  // state.
  const RZStoredDocument changed{RZStore::kCalendarKind, "Calendrier", "Mes recettes", 1, TestBytes("cal 2")};
  CheckEveryFailurePoint(
      c.initial, [&](RZStore& store) { return store.SaveCalendar(changed, c.change); },
      {TestBytes("cal"), c.before}, {TestBytes("cal 2"), c.after},
      "Impossible d'enregistrer le calendrier « Calendrier »");
}

TEST(StoreFaultTest, AFailedCreationLeavesAFileThatOpensAsANewStore) {
  FaultInjectingVfs vfs;
  bool failed = false;
  bool succeeded = false;
  for (int strike = 1; !succeeded && strike < 100; ++strike) {
    SCOPED_TRACE("failing operation " + std::to_string(strike));
    StoreTestFolder folder;
    const std::string path = folder.File("meals.db");
    std::unique_ptr<RZStore> store;

    // Armed before opening, because creating the file is itself the operation under test.
    vfs.FailAt(strike);
    const RTCStatus status = RZStore::Open(path, store);
    const bool fired = vfs.Fired();
    vfs.FailAt(0);

    if (!fired) {
      ASSERT_TRUE(status.ok()) << status.message();
      succeeded = true;
    }
    if (!status.ok()) {
      failed = true;
      EXPECT_EQ(store, nullptr);
      EXPECT_NE(status.message().find(path), std::string::npos) << status.message();
    }
    store.reset();
    // Same path with the fault disarmed: whatever the first attempt left behind must open and be
    // empty.
    const RTCStatus again = RZStore::Open(path, store);
    ASSERT_TRUE(again.ok()) << again.message();
    EXPECT_TRUE(store->GetDocNames(RZStore::kCalendarKind).empty());
    EXPECT_TRUE(store->SaveDoc({RZStore::kCalendarKind, "Calendrier", "Mes recettes", 1, TestBytes("cal")}).ok());
    store.reset();
    SqliteTestConnection file(path);
    // The version and the journal mode must be complete too, even when the first creation stopped
    // halfway.
    EXPECT_EQ(file.QueryInteger("PRAGMA user_version"), RZStoreSchemaVersion());
    EXPECT_EQ(file.QueryText("PRAGMA journal_mode"), "wal");
  }
  EXPECT_TRUE(failed);
  EXPECT_TRUE(succeeded);
}

}  // namespace
