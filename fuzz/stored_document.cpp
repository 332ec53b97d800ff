// Feeds arbitrary bytes to the object model as rows of its store that another program wrote:
// a second connection puts them in the file while the store is open, then the model reads
// them as a person's next action would (opening the document, walking what it holds,
// loading the preferences). Whatever opens must be well formed and every preference must
// hold a value in its range.
//
// Input: byte 0 chooses the row (0 a menu, 1 a meal plan, 2 a calendar day, 3 a
// preference), byte 1 the day number's or the preference id's low bits, the rest is the
// row's data.
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "fuzz/FuzzRequire.h"
#include "host/model/RZCalendar.h"
#include "host/model/RZDocumentShape.h"
#include "host/model/RZMenu.h"
#include "host/model/RZObjectFactory.h"
#include "host/model/RZPlanner.h"
#include "host/model/RZPreferences.h"
#include "host/model/RZTags.h"

namespace {

// The store and the second connection, made once for the whole run in a folder of its own.
struct Bench {
  std::filesystem::path folder;
  std::unique_ptr<RZStore> store;
  sqlite3* other = nullptr;

  Bench() {
    std::string pattern = (std::filesystem::temp_directory_path() / "meals-fuzz-XXXXXX").string();
    Require(mkdtemp(pattern.data()) != nullptr);
    folder = pattern;
    const std::string path = (folder / "meals.db").string();
    Require(RZStore::Open(path, store).ok());
    RZObjectFactory::Instance().AttachStore(store.get());
    // Made before the bench is done, the preferences outlive it.
    RZPreferences::Instance().AttachStore(store.get());
    Require(RZObjectFactory::Instance().CreateDoc(kCalendarTag, "Calendrier", "", 1));
    Require(sqlite3_open(path.c_str(), &other) == SQLITE_OK);
    // The harness's rows need not survive a crash: no waiting for the disk on each one.
    Require(sqlite3_exec(other, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr) == SQLITE_OK);
  }
  ~Bench() {
    RZPreferences::Instance().AttachStore(nullptr);
    RZObjectFactory::Instance().AttachStore(nullptr);
    sqlite3_close(other);
    store.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Runs one statement with the data bound as ?1 and the number as ?2.
  void Write(const char* sql, const std::uint8_t* data, std::size_t size, std::int64_t number) {
    sqlite3_stmt* statement = nullptr;
    Require(sqlite3_prepare_v2(other, sql, -1, &statement, nullptr) == SQLITE_OK);
    sqlite3_bind_blob64(statement, 1, size ? data : reinterpret_cast<const std::uint8_t*>(""), size, SQLITE_TRANSIENT);
    sqlite3_bind_int64(statement, 2, number);
    Require(sqlite3_step(statement) == SQLITE_DONE);
    sqlite3_finalize(statement);
  }
};

Bench& TheBench() {
  static Bench bench;
  return bench;
}

void WalkMenu(RZMenu& menu) {
  const int count = menu.GetItemCount();
  Require(count >= 0 && count <= kRZMaxPositionalEntries);
  for (int i = 0; i < count; ++i) {
    AFXPtrLock<RZMenuItem> item = menu.GetItem(i);
    item->GetText();
    item->GetAmount();
  }
}

void WalkDay(RZDay& day) {
  const int count = day.GetMenuCount();
  Require(count >= 0 && count <= kRZMaxPositionalEntries);
  day.GetMenuSummary();
  day.IsEmpty();
  for (int i = 0; i < count; ++i) WalkMenu(*day.GetMenu(i));
}

void ReadDocument(RTCTag kind, const std::string& name) {
  AFXPtrLock<RZRTCObject> document = RZObjectFactory::Instance().OpenDoc(kind, name);
  if (auto* menu = dynamic_cast<RZMenu*>(document.Get())) {
    WalkMenu(*menu);
  } else if (auto* plan = dynamic_cast<RZPlanner*>(document.Get())) {
    const int days = plan->GetLastDay();
    Require(days >= 0 && days <= kRZMaxPositionalEntries);
    for (int i = 0; i < days; ++i) WalkDay(*plan->GetDay(i));
  } else if (auto* calendar = dynamic_cast<RZCalendar*>(document.Get())) {
    for (long date : calendar->GetDayDates()) WalkDay(*calendar->GetDay(date));
  }
}

void ReadPreferences() {
  RZPreferences& preferences = RZPreferences::Instance();
  preferences.AttachStore(TheBench().store.get());
  for (int id = kPrefDisplayFont; id <= kPrefTabFont; ++id) {
    const RZFontInfo font = preferences.GetFont(static_cast<RZPrefID>(id));
    Require(font.height >= 6 && font.height <= 144 && !font.face.empty());
  }
  Require(preferences.GetFirstWeekday() >= 0 && preferences.GetFirstWeekday() <= 6);
  Require(preferences.GetCalendarDaysToKeep() >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) {
    return 0;
  }
  Bench& bench = TheBench();
  const std::uint8_t* row = data + 2;
  const std::size_t rowSize = size - 2;
  switch (data[0] % 4) {
    case 0:
      bench.Write(
          "INSERT OR REPLACE INTO documents (kind, name, file, collection, data) VALUES (?2, 'Fuzz', '', 1, ?1)", row,
          rowSize, kMenuTag);
      ReadDocument(kMenuTag, "Fuzz");
      break;
    case 1:
      bench.Write(
          "INSERT OR REPLACE INTO documents (kind, name, file, collection, data) VALUES (?2, 'Fuzz', '', 1, ?1)", row,
          rowSize, kMealplanTag);
      ReadDocument(kMealplanTag, "Fuzz");
      break;
    case 2:
      bench.Write("DELETE FROM calendar_days", row, 0, 0);
      // Day numbers near today, and some beyond 32 bits.
      bench.Write(
          "INSERT INTO calendar_days (calendar, day, data) SELECT id, ?2, ?1 FROM documents WHERE name = "
          "'Calendrier'",
          row, rowSize, (data[1] & 0x80 ? std::int64_t{1} << 32 : 0) + 20000 + (data[1] & 0x7F));
      ReadDocument(kCalendarTag, "Calendrier");
      break;
    default:
      bench.Write("DELETE FROM preferences", row, 0, 0);
      bench.Write("INSERT INTO preferences (id, data) VALUES (?2, ?1)", row, rowSize,
                  (data[1] & 0x80 ? std::int64_t{1} << 32 : 0) + (data[1] & 0x3F));
      ReadPreferences();
      break;
  }
  return 0;
}
