// The store's operations: what is written comes back, across a reopen as well.
#include "host/store/RZStore.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "host/store/RZStoreSchema.h"
#include "tests/host/store/SqliteTestConnection.h"
#include "tests/host/store/StoreTestData.h"
#include "tests/host/store/StoreTestFolder.h"

namespace {

// Tags pack four characters into one number, first character highest: "MENU" is 0x4D454E55. Being
// constexpr, they are made at compile time.
constexpr RTCTag kMenu = RTCMakeTag("MENU");
constexpr RTCTag kPlan = RTCMakeTag("PLAN");
constexpr RTCTag kCalendar = RZStore::kCalendarKind;

// Builds a document with a fixed file name, and collection 1 unless the test gives another. Name
// and data are taken by value and moved in.
RZStoredDocument Document(RTCTag kind, std::string name, RZBytes data, std::int64_t collection = 1) {
  return RZStoredDocument{kind, std::move(name), "Mes recettes", collection, std::move(data)};
}

// The check for a value comes first because the lines after it dereference the optional. A failed
// ASSERT leaves this helper only; the calling test goes on.
void ExpectSameDocument(const std::optional<RZStoredDocument>& actual, const RZStoredDocument& expected) {
  ASSERT_TRUE(actual.has_value()) << expected.name;
  EXPECT_EQ(actual->kind, expected.kind);
  EXPECT_EQ(actual->name, expected.name);
  EXPECT_EQ(actual->file, expected.file);
  EXPECT_EQ(actual->collection, expected.collection);
  EXPECT_EQ(actual->data, expected.data) << expected.name;
}

// Each test gets its own folder and an open store on a new file. Tests that need to show what
// reached the file call Reopen or look at it through a second SQLite connection.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }

  void Reopen() {
    // Closes the old connection before the same file is opened again. On the first call, from
    // SetUp, there is none and this does nothing.
    store_.reset();
    const RTCStatus status = RZStore::Open(path_, store_);
    ASSERT_TRUE(status.ok()) << status.message();
  }

  // Days can be saved only under a stored calendar, so the tests on days call this first.
  void SaveCalendar(const std::string& name) {
    const RTCStatus status = store_->SaveDoc(Document(kCalendar, name, TestBytes("calendrier")));
    ASSERT_TRUE(status.ok()) << status.message();
  }

  // The order of these members matters: path_ is built from folder_, and store_, declared last, is
  // destroyed first, so the file is closed before the folder object goes.
  StoreTestFolder folder_;
  std::string path_ = folder_.File("meals.db");
  std::unique_ptr<RZStore> store_;
};

TEST_F(StoreTest, DocumentsComeBackFieldForFieldAfterAReopen) {
  // Picked for what could be lost on the way: accented letters, quotes and SQL inside a name,
  // empty data, a megabyte of data, a negative collection and one beyond 32 bits (2^40). "Menu du
  // dimanche" appears under two kinds.
  const std::vector<RZStoredDocument> documents = {
      Document(kMenu, "Menu du dimanche", TestBytes("titre")),
      Document(kMenu, "Crème brûlée & «café»", PatternBytes(1, 300), -7),
      Document(kMenu, "'); DROP TABLE documents; --", TestBytes("x")),
      Document(kMenu, "vide", RZBytes()),
      Document(kPlan, "Semaine 1", PatternBytes(2, 1 << 20), 1LL << 40),
      Document(kPlan, "Menu du dimanche", TestBytes("same name, other kind")),
  };
  for (const auto& document : documents) {
    const RTCStatus status = store_->SaveDoc(document);
    ASSERT_TRUE(status.ok()) << status.message();
  }
  // The first pass reads through the connection that wrote; the Reopen at its end gives the second
  // pass a new one.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "same connection" : "after a reopen");
    for (const auto& document : documents) {
      ExpectSameDocument(store_->LoadDoc(document.kind, document.name), document);
      EXPECT_TRUE(store_->DocExists(document.kind, document.name));
    }
    // Names come back sorted, not in the order of saving: the quote comes before C, C before M, M
    // before v.
    EXPECT_EQ(store_->GetDocNames(kMenu),
              (std::vector<std::string>{"'); DROP TABLE documents; --", "Crème brûlée & «café»", "Menu du dimanche", "vide"}));
    EXPECT_EQ(store_->GetDocNames(kPlan), (std::vector<std::string>{"Menu du dimanche", "Semaine 1"}));
    EXPECT_TRUE(store_->GetDocNames(kCalendar).empty());
    // The kind is part of the key: a name stored as a menu or a plan is not found under another
    // kind.
    EXPECT_FALSE(store_->DocExists(kCalendar, "Menu du dimanche"));
    EXPECT_FALSE(store_->LoadDoc(kMenu, "Semaine 1").has_value());
    Reopen();
  }
}

TEST_F(StoreTest, SavingADocumentAgainReplacesItsFieldsAndKeepsTheCalendarDays) {
  SaveCalendar("Calendrier");
  ASSERT_TRUE(store_->SaveDays("Calendrier", {{19000, TestBytes("lundi")}}).ok());
  // File, collection and data all differ from the first save, so a field left at its old value
  // would show.
  RZStoredDocument changed{kCalendar, "Calendrier", "Autre fichier", 9, TestBytes("nouveau")};
  ASSERT_TRUE(store_->SaveDoc(changed).ok());

  ExpectSameDocument(store_->LoadDoc(kCalendar, "Calendrier"), changed);
  EXPECT_EQ(store_->GetDocNames(kCalendar), std::vector<std::string>{"Calendrier"});
  // The days belong to the calendar's row. A save that dropped the row and inserted a new one
  // could lose them.
  EXPECT_EQ(store_->LoadDays("Calendrier"), (std::map<std::int32_t, RZBytes>{{19000, TestBytes("lundi")}}));
}

TEST_F(StoreTest, DaysAreWrittenReplacedAndDeletedByNumber) {
  SaveCalendar("Calendrier");
  // Includes day 0 and a day whose data is empty. An empty day is still a stored day, unlike
  // nullopt, which deletes.
  ASSERT_TRUE(store_
                  ->SaveDays("Calendrier", {{0, TestBytes("1970")},
                                            {19000, PatternBytes(3, 2048)},
                                            {19001, TestBytes("mardi")},
                                            {24835, RZBytes()}})
                  .ok());
  // One call replaces 19000, deletes 19001, adds 19002 and deletes 20000, which was never stored
  // and must not be an error. Days 0 and 24835 are not named and so must stay.
  const RTCStatus status = store_->SaveDays(
      "Calendrier", {{19000, TestBytes("remplacé")}, {19001, std::nullopt}, {19002, TestBytes("mercredi")},
                     {20000, std::nullopt}});
  ASSERT_TRUE(status.ok()) << status.message();

  const std::map<std::int32_t, RZBytes> expected = {
      {0, TestBytes("1970")}, {19000, TestBytes("remplacé")}, {19002, TestBytes("mercredi")}, {24835, RZBytes()}};
  EXPECT_EQ(store_->LoadDays("Calendrier"), expected);
  // The same map must come from the file, not just from the connection that wrote it.
  Reopen();
  EXPECT_EQ(store_->LoadDays("Calendrier"), expected);
}

TEST_F(StoreTest, EachCalendarKeepsItsOwnDays) {
  SaveCalendar("Calendrier");
  SaveCalendar("Vacances");
  // Both calendars use day 19000, so days kept by number alone would overwrite each other.
  ASSERT_TRUE(store_->SaveDays("Calendrier", {{19000, TestBytes("maison")}}).ok());
  ASSERT_TRUE(store_->SaveDays("Vacances", {{19000, TestBytes("plage")}, {19001, TestBytes("montagne")}}).ok());

  EXPECT_EQ(store_->LoadDays("Calendrier"), (std::map<std::int32_t, RZBytes>{{19000, TestBytes("maison")}}));
  EXPECT_EQ(store_->LoadDays("Vacances"),
            (std::map<std::int32_t, RZBytes>{{19000, TestBytes("plage")}, {19001, TestBytes("montagne")}}));
  // An unknown calendar reads as having no days; it is not an error.
  EXPECT_TRUE(store_->LoadDays("Inconnu").empty());
}

TEST_F(StoreTest, SavingDaysNeedsAStoredCalendarAndWritesNothingWithout) {
  // A menu of that name is not a calendar.
  ASSERT_TRUE(store_->SaveDoc(Document(kMenu, "Calendrier", TestBytes("menu"))).ok());
  // SaveDays takes no kind, so it must itself look for a calendar and not settle for the menu of
  // the same name.
  const RTCStatus status = store_->SaveDays("Calendrier", {{19000, TestBytes("lundi")}});

  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find("« Calendrier »"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find("ce calendrier n'existe pas"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find(path_), std::string::npos) << status.message();
  // Counted directly in the table, because LoadDays could return nothing even if rows had been
  // written without a calendar to own them.
  SqliteTestConnection file(path_);
  EXPECT_EQ(file.QueryInteger("SELECT count(*) FROM calendar_days"), 0);
}

TEST_F(StoreTest, RenameMovesTheDocumentWithItsDays) {
  SaveCalendar("Calendrier");
  ASSERT_TRUE(store_->SaveDays("Calendrier", {{19000, TestBytes("lundi")}}).ok());
  // Only the name is passed on; data and days must follow without being saved again.
  const RTCStatus status = store_->RenameDoc(kCalendar, "Calendrier", "Famille");
  ASSERT_TRUE(status.ok()) << status.message();
  Reopen();

  EXPECT_EQ(store_->GetDocNames(kCalendar), std::vector<std::string>{"Famille"});
  EXPECT_FALSE(store_->DocExists(kCalendar, "Calendrier"));
  EXPECT_EQ(store_->LoadDoc(kCalendar, "Famille")->data, TestBytes("calendrier"));
  EXPECT_EQ(store_->LoadDays("Famille"), (std::map<std::int32_t, RZBytes>{{19000, TestBytes("lundi")}}));
  // The old name must not lead to the moved days any more.
  EXPECT_TRUE(store_->LoadDays("Calendrier").empty());
}

TEST_F(StoreTest, RenameIsRefusedOntoATakenNameOrFromAMissingOne) {
  ASSERT_TRUE(store_->SaveDoc(Document(kMenu, "Brunch", TestBytes("brunch"))).ok());
  ASSERT_TRUE(store_->SaveDoc(Document(kMenu, "Dîner", TestBytes("dîner"))).ok());
  ASSERT_TRUE(store_->SaveDoc(Document(kPlan, "Semaine", TestBytes("plan"))).ok());
  struct Case {
    RTCTag kind;
    const char* from;
    const char* to;
    const char* reason;
  };
  // The first target is taken. The second source does not exist at all. The third exists only as a
  // menu while a plan is asked for, and although its target is taken as well, the missing source
  // is the reason reported.
  const Case cases[] = {
      {kMenu, "Brunch", "Dîner", "s'appelle déjà « Dîner »"},
      {kMenu, "Goûter", "Collation", "ce document n'existe pas"},
      {kPlan, "Brunch", "Semaine", "ce document n'existe pas"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
    const RTCStatus status = store_->RenameDoc(c.kind, c.from, c.to);
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.message().find(c.reason), std::string::npos) << status.message();
  }
  // The refused renames must have left no trace in the file: same names, each with its own data.
  Reopen();
  EXPECT_EQ(store_->GetDocNames(kMenu), (std::vector<std::string>{"Brunch", "Dîner"}));
  EXPECT_EQ(store_->LoadDoc(kMenu, "Brunch")->data, TestBytes("brunch"));
  EXPECT_EQ(store_->LoadDoc(kMenu, "Dîner")->data, TestBytes("dîner"));
  EXPECT_EQ(store_->GetDocNames(kPlan), std::vector<std::string>{"Semaine"});
}

TEST_F(StoreTest, RenamingADocumentToItsOwnNameKeepsIt) {
  ASSERT_TRUE(store_->SaveDoc(Document(kMenu, "Brunch", TestBytes("brunch"))).ok());
  // The target name is taken, but by the document itself, which must not count as a clash.
  EXPECT_TRUE(store_->RenameDoc(kMenu, "Brunch", "Brunch").ok());
  EXPECT_EQ(store_->LoadDoc(kMenu, "Brunch")->data, TestBytes("brunch"));
}

TEST_F(StoreTest, DeletingACalendarDeletesItsDaysAndNoOthers) {
  SaveCalendar("Calendrier");
  SaveCalendar("Vacances");
  ASSERT_TRUE(store_->SaveDays("Calendrier", {{19000, TestBytes("a")}, {19001, TestBytes("b")}}).ok());
  ASSERT_TRUE(store_->SaveDays("Vacances", {{19000, TestBytes("c")}}).ok());

  const RTCStatus status = store_->DeleteDoc(kCalendar, "Calendrier");
  ASSERT_TRUE(status.ok()) << status.message();

  EXPECT_FALSE(store_->DocExists(kCalendar, "Calendrier"));
  EXPECT_EQ(store_->LoadDays("Vacances"), (std::map<std::int32_t, RZBytes>{{19000, TestBytes("c")}}));
  // Three days were stored and one must remain, the one of "Vacances". Counting in the table also
  // finds rows left without a calendar, which LoadDays could not show.
  SqliteTestConnection file(path_);
  EXPECT_EQ(file.QueryInteger("SELECT count(*) FROM calendar_days"), 1);
  // A new calendar of the old name starts without days.
  SaveCalendar("Calendrier");
  // Leftover days must not come back to life under a calendar that reuses the name.
  EXPECT_TRUE(store_->LoadDays("Calendrier").empty());
}

TEST_F(StoreTest, DeletingAMissingDocumentSucceedsAndKeepsTheOthers) {
  ASSERT_TRUE(store_->SaveDoc(Document(kMenu, "Brunch", TestBytes("brunch"))).ok());
  // Deleting is about the result: a document that is already absent counts as deleted.
  EXPECT_TRUE(store_->DeleteDoc(kMenu, "Goûter").ok());
  // "Brunch" exists as a menu only, so deleting the plan of that name must not touch it.
  EXPECT_TRUE(store_->DeleteDoc(kPlan, "Brunch").ok());
  EXPECT_EQ(store_->GetDocNames(kMenu), std::vector<std::string>{"Brunch"});
}

TEST_F(StoreTest, ViewStatesAreKeptPerKeyAndWindow) {
  ASSERT_TRUE(store_->SaveState("ZodeDuzedid", "Fenêtre principale", TestBytes("état 1")).ok());
  ASSERT_TRUE(store_->SaveState("ZodeDuzedid", "Autre", TestBytes("état 2")).ok());
  ASSERT_TRUE(store_->SaveState("Autre clé", "Fenêtre principale", RZBytes()).ok());
  // Same key and window as the first save, so this one replaces "état 1" and leaves the other two
  // alone.
  ASSERT_TRUE(store_->SaveState("ZodeDuzedid", "Fenêtre principale", PatternBytes(4, 5000)).ok());
  Reopen();

  EXPECT_EQ(store_->LoadState("ZodeDuzedid", "Fenêtre principale"), PatternBytes(4, 5000));
  EXPECT_EQ(store_->LoadState("ZodeDuzedid", "Autre"), TestBytes("état 2"));
  // An empty state was saved here, so a value comes back, though an empty one.
  EXPECT_EQ(store_->LoadState("Autre clé", "Fenêtre principale"), RZBytes());
  // This key and this window are both in use, but never together, so there is no value.
  EXPECT_FALSE(store_->LoadState("Autre clé", "Autre").has_value());
  EXPECT_FALSE(store_->LoadState("", "").has_value());
}

TEST_F(StoreTest, PreferencesAreMergedById) {
  ASSERT_TRUE(store_->SavePreferences({{1, TestBytes("police")}, {2, TestBytes("couleur")}}).ok());
  // Merges into what is stored: 1 is not named and stays, 2 is replaced, -3 is added with empty
  // data. Negative ids are valid keys.
  ASSERT_TRUE(store_->SavePreferences({{2, TestBytes("rouge")}, {-3, RZBytes()}}).ok());
  // An empty map changes nothing; it does not clear the preferences.
  ASSERT_TRUE(store_->SavePreferences({}).ok());
  Reopen();

  EXPECT_EQ(store_->LoadPreferences(),
            (std::map<int, RZBytes>{{-3, RZBytes()}, {1, TestBytes("police")}, {2, TestBytes("rouge")}}));
}

// Another program writes rows that the schema's types do not stop: numbers wider than the
// store's keys, or texts where numbers belong. They are left out, never cut to 32 bits
// (day 2^32 + 19000 would read as day 19000, preference 2^32 + 16 as preference 16).
TEST_F(StoreTest, RowsWhoseKeysAreNotThirtyTwoBitNumbersAreLeftOut) {
  // This is the one row in documents, so each SELECT id below inserts exactly one day, under this
  // calendar.
  SaveCalendar("Calendrier");
  ASSERT_TRUE(store_->SaveDays("Calendrier", {{19001, TestBytes("mardi")}}).ok());
  ASSERT_TRUE(store_->SavePreferences({{7, TestBytes("7 jours")}}).ok());
  {
    // A second connection stands in for the other program; the block closes it before the store
    // reads.
    SqliteTestConnection other(path_);
    // -2147483649 is one below the smallest 32-bit number and would read as 2147483647 if cut. The
    // text and the fraction have no whole number to give.
    other.Exec(
        "INSERT INTO calendar_days (calendar, day, data) SELECT id, 4294967296 + 19000, x'01' FROM documents; "
        "INSERT INTO calendar_days (calendar, day, data) SELECT id, -2147483649, x'02' FROM documents; "
        "INSERT INTO calendar_days (calendar, day, data) SELECT id, 'lundi', x'03' FROM documents; "
        "INSERT INTO calendar_days (calendar, day, data) SELECT id, 19000.5, x'04' FROM documents; "
        "INSERT INTO preferences (id, data) VALUES (4294967296 + 16, x'05'); "
        "INSERT INTO preferences (id, data) VALUES (-2147483649, x'06')");
  }
  // The valid rows must still come back: a bad row is skipped and does not make the whole load
  // fail.
  EXPECT_EQ(store_->LoadDays("Calendrier"), (std::map<std::int32_t, RZBytes>{{19001, TestBytes("mardi")}}));
  EXPECT_EQ(store_->LoadPreferences(), (std::map<int, RZBytes>{{7, TestBytes("7 jours")}}));
}

TEST_F(StoreTest, ReopenKeepsEveryKindOfRecord) {
  SaveCalendar("Calendrier");
  ASSERT_TRUE(store_->SaveDoc(Document(kMenu, "Brunch", PatternBytes(5, 100))).ok());
  ASSERT_TRUE(store_->SaveDays("Calendrier", {{19000, PatternBytes(6, 2000)}}).ok());
  ASSERT_TRUE(store_->SaveState("ZodeDuzedid", "Meals", TestBytes("vue")).ok());
  ASSERT_TRUE(store_->SavePreferences({{7, TestBytes("7 jours")}}).ok());
  // Several reopens in a row, so that anything opening does to an existing file each time would
  // add up and show.
  for (int reopen = 0; reopen < 3; ++reopen) {
    Reopen();
  }

  EXPECT_EQ(store_->GetPath(), path_);
  EXPECT_EQ(store_->LoadDoc(kMenu, "Brunch")->data, PatternBytes(5, 100));
  EXPECT_EQ(store_->LoadDays("Calendrier"), (std::map<std::int32_t, RZBytes>{{19000, PatternBytes(6, 2000)}}));
  EXPECT_EQ(store_->LoadState("ZodeDuzedid", "Meals"), TestBytes("vue"));
  EXPECT_EQ(store_->LoadPreferences(), (std::map<int, RZBytes>{{7, TestBytes("7 jours")}}));
}

TEST_F(StoreTest, TheFileIsAMealsStoreInWalMode) {
  // A second connection reads these settings while the store is open, so they are taken from the
  // file itself and not from what the store says of it.
  SqliteTestConnection file(path_);
  EXPECT_EQ(file.QueryText("PRAGMA journal_mode"), "wal");
  EXPECT_EQ(file.QueryInteger("PRAGMA application_id"), kRZStoreApplicationId);
  EXPECT_EQ(file.QueryInteger("PRAGMA user_version"), RZStoreSchemaVersion());
  EXPECT_EQ(file.QueryText("PRAGMA integrity_check"), "ok");
}

// One changed day writes the same few pages into the WAL, whatever the calendar holds.
TEST_F(StoreTest, SavingOneDayWritesAFewPagesWhateverTheCalendarSize) {
  SaveCalendar("Calendrier");
  std::map<std::int32_t, std::optional<RZBytes>> days;
  // Carries over between rounds: the first stores days 18000 to 18009, the second goes on from
  // there up to 3000 days.
  int filled = 0;
  for (const int size : {10, 3000}) {
    SCOPED_TRACE(size);
    for (; filled < size; ++filled) {
      days[18000 + filled] = PatternBytes(filled, 2000);
    }
    ASSERT_TRUE(store_->SaveDays("Calendrier", days).ok());
    SqliteTestConnection file(path_);
    // Answer of a checkpoint: busy, frames in the WAL, frames copied back.
    ASSERT_EQ(file.QueryInteger("PRAGMA wal_checkpoint(TRUNCATE)", 0), 0);
    // No frames are left, so those counted after the next save are its own.
    ASSERT_EQ(file.QueryInteger("PRAGMA wal_checkpoint(PASSIVE)", 1), 0);
    // Day 18005 exists in both rounds, so each time this replaces one day.
    ASSERT_TRUE(store_->SaveDays("Calendrier", {{18005, TestBytes("changé")}}).ok());
    const std::int64_t frames = file.QueryInteger("PRAGMA wal_checkpoint(PASSIVE)", 1);
    // At least one frame shows that the save did go through the WAL.
    EXPECT_GE(frames, 1);
    // The same limit holds for 10 days and for 3000, some 6 MB of data; a save that rewrote the
    // whole calendar would pass far beyond it.
    EXPECT_LE(frames, 6);
  }
}

struct DefaultPathCase {
  const char* name;
  const char* mealsDb;  // nullptr: unset
  const char* xdgDataHome;
  const char* home;
  const char* expected;
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const DefaultPathCase& c, std::ostream* out) { *out << c.name; }

class DefaultPathTest : public ::testing::TestWithParam<DefaultPathCase> {
 protected:
  void SetUp() override {
    // Remembers the environment before the test changes it. An unset variable is kept as nullopt,
    // apart from one that is set but empty.
    for (const char* variable : kVariables) {
      const char* value = std::getenv(variable);
      saved_.emplace_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  // Runs after a failed test too, so later tests in this process find their environment as it was.
  // Entry i of saved_ belongs to entry i of kVariables.
  void TearDown() override {
    for (std::size_t i = 0; i < std::size(kVariables); ++i) {
      Set(kVariables[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
  }
  static void Set(const char* variable, const char* value) {
    if (value != nullptr) {
      // The 1 makes setenv replace an existing value; with 0 it would keep the old one.
      setenv(variable, value, 1);
    } else {
      unsetenv(variable);
    }
  }

  static constexpr const char* kVariables[] = {"MEALS_DB", "XDG_DATA_HOME", "HOME"};
  std::vector<std::optional<std::string>> saved_;
};

TEST_P(DefaultPathTest, FollowsTheEnvironment) {
  const DefaultPathCase& c = GetParam();
  // All three variables are set or unset in every case, so nothing from the environment the tests
  // run in can affect the result.
  Set("MEALS_DB", c.mealsDb);
  Set("XDG_DATA_HOME", c.xdgDataHome);
  Set("HOME", c.home);
  EXPECT_EQ(RZStore::DefaultPath(), c.expected);
}

// The cases follow the order of choice. A MEALS_DB that is not empty is taken as it stands, even
// when relative. Next comes XDG_DATA_HOME, but only as an absolute path: "data" or an empty value
// falls through to HOME. "/data" gives "/data/meals/meals.db", while HOME adds ".local/share"
// before the same ending.
INSTANTIATE_TEST_SUITE_P(
    Environment, DefaultPathTest,
    ::testing::Values(
        DefaultPathCase{"MealsDbWins", "/srv/repas.db", "/data", "/home/anne", "/srv/repas.db"},
        DefaultPathCase{"RelativeMealsDbIsKept", "repas.db", nullptr, "/home/anne", "repas.db"},
        DefaultPathCase{"EmptyMealsDbIsUnset", "", "/data", "/home/anne", "/data/meals/meals.db"},
        DefaultPathCase{"XdgDataHome", nullptr, "/data", "/home/anne", "/data/meals/meals.db"},
        DefaultPathCase{"RelativeXdgDataHomeIsIgnored", nullptr, "data", "/home/anne",
                        "/home/anne/.local/share/meals/meals.db"},
        DefaultPathCase{"EmptyXdgDataHomeIsIgnored", nullptr, "", "/home/anne",
                        "/home/anne/.local/share/meals/meals.db"},
        DefaultPathCase{"HomeAlone", nullptr, nullptr, "/home/anne", "/home/anne/.local/share/meals/meals.db"}),
    [](const ::testing::TestParamInfo<DefaultPathCase>& info) { return std::string(info.param.name); });

}  // namespace
