// The cost of committing one calendar day: a bare SQLite upsert of one day's bytes (the
// floor, `SqliteUpsertBaseline`) and the store's SaveDays of one changed day in calendars of
// one year and of a hundred years (`StoreSaveDay/365`, `StoreSaveDay/36500`), which must
// cost the same. Every figure is for a file in a temporary folder, WAL and
// synchronous=FULL, so each commit includes its fsync.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "host/store/RZStore.h"

namespace {

// The bytes of one calendar day, about the size of a day with three meals.
constexpr std::size_t kDayBytes = 2048;
constexpr std::int32_t kFirstDay = 10000;

// A temporary folder for the benchmark's file, removed afterwards.
class BenchFolder {
 public:
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "meals-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) {
      path_ = pattern;
    }
  }
  ~BenchFolder() {
    std::error_code ignored;
    if (!path_.empty()) {
      std::filesystem::remove_all(path_, ignored);
    }
  }
  bool ok() const { return !path_.empty(); }
  std::string File(const char* name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The bytes of a day, different for every `version`: SQLite skips writing a row whose
// bytes did not change, so a benchmark that wrote the same bytes again would time nothing.
RZBytes DayBytes(std::int32_t day, std::uint64_t version = 0) {
  RZBytes bytes(kDayBytes);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(i * 31 + static_cast<std::size_t>(day));
  }
  std::memcpy(bytes.data(), &version, sizeof(version));
  return bytes;
}

bool Step(sqlite3_stmt* statement) {
  const int result = sqlite3_step(statement);
  sqlite3_reset(statement);
  return result == SQLITE_DONE;
}


// A store whose calendar already holds `days` days; null (and the benchmark skipped) when
// it cannot be made.
std::unique_ptr<RZStore> StoreWithDays(benchmark::State& state, const BenchFolder& folder, std::int32_t days) {
  std::unique_ptr<RZStore> store;
  if (!folder.ok() || !RZStore::Open(folder.File("meals.db"), store).ok() ||
      !store->SaveDoc({RZStore::kCalendarKind, "Calendrier", "Mes recettes", 1, RZBytes(16)}).ok()) {
    state.SkipWithError("cannot make the store");
    return nullptr;
  }
  std::map<std::int32_t, std::optional<RZBytes>> filled;
  for (std::int32_t day = 0; day < days; ++day) {
    filled[kFirstDay + day] = DayBytes(day);
  }
  if (!store->SaveDays("Calendrier", filled).ok()) {
    state.SkipWithError("cannot fill the calendar");
    return nullptr;
  }
  return store;
}

// Commits one changed day per iteration, the day moving by `stride` through `span` days
// that start at `first`.
void SaveOneDayEachTime(benchmark::State& state, RZStore& store, std::int32_t first, std::int32_t span,
                        std::int32_t stride) {
  std::int32_t offset = 0;
  std::uint64_t version = 0;
  for (auto _ : state) {
    const RTCStatus status = store.SaveDays("Calendrier", {{first + offset, DayBytes(offset, ++version)}});
    if (!status.ok()) {
      state.SkipWithError(status.message().c_str());
      break;
    }
    offset = (offset + stride) % span;
  }
}

}  // namespace

// Kept with external linkage: the object model's commit benchmarks compare with it in the
// same run of meals-bench.
void SqliteUpsertBaseline(benchmark::State& state) {
  BenchFolder folder;
  sqlite3* db = nullptr;
  if (!folder.ok() || sqlite3_open(folder.File("baseline.db").c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db,
                   "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; "
                   "CREATE TABLE days (day INTEGER PRIMARY KEY, data BLOB NOT NULL)",
                   nullptr, nullptr, nullptr) != SQLITE_OK) {
    state.SkipWithError("cannot make the baseline database");
    sqlite3_close(db);
    return;
  }
  sqlite3_stmt* begin = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* commit = nullptr;
  sqlite3_prepare_v2(db, "BEGIN IMMEDIATE", -1, &begin, nullptr);
  sqlite3_prepare_v2(db,
                     "INSERT INTO days (day, data) VALUES (?1, ?2) "
                     "ON CONFLICT (day) DO UPDATE SET data = excluded.data",
                     -1, &upsert, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &commit, nullptr);
  RZBytes bytes = DayBytes(0);
  std::int32_t day = 0;
  std::uint64_t version = 0;
  for (auto _ : state) {
    ++version;
    std::memcpy(bytes.data(), &version, sizeof(version));
    sqlite3_bind_int(upsert, 1, kFirstDay + day);
    sqlite3_bind_blob(upsert, 2, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
    if (!Step(begin) || !Step(upsert) || !Step(commit)) {
      state.SkipWithError(sqlite3_errmsg(db));
      break;
    }
    day = (day + 1) % 365;
  }
  sqlite3_finalize(begin);
  sqlite3_finalize(upsert);
  sqlite3_finalize(commit);
  sqlite3_close(db);
}
BENCHMARK(SqliteUpsertBaseline);

// SaveDays of one changed day in a calendar that already holds state.range(0) days. The
// changed days are those of the calendar's last year, as when a person plans the weeks
// ahead, so that both sizes change the same number of distinct days.
void StoreSaveDay(benchmark::State& state) {
  const auto days = static_cast<std::int32_t>(state.range(0));
  BenchFolder folder;
  if (const auto store = StoreWithDays(state, folder, days)) {
    SaveOneDayEachTime(state, *store, kFirstDay + days - 365, 365, 1);
  }
}
BENCHMARK(StoreSaveDay)->Arg(365)->Arg(36500);

// The same with the changed day jumping across the whole century: every commit then dirties
// another page, and the WAL checkpoints copy that many distinct pages back into the file.
void StoreSaveDayAnywhere(benchmark::State& state) {
  const auto days = static_cast<std::int32_t>(state.range(0));
  BenchFolder folder;
  if (const auto store = StoreWithDays(state, folder, days)) {
    SaveOneDayEachTime(state, *store, kFirstDay, days, 7919);
  }
}
BENCHMARK(StoreSaveDayAnywhere)->Arg(36500);
