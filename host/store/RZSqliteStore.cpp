#include "host/store/RZSqliteStore.h"

#include <filesystem>
#include <limits>
#include <memory>
#include <utility>

#include "host/store/RZStoreSchema.h"

namespace {

// How long a write waits for another connection to finish its own before giving up.
constexpr int kBusyTimeoutMs = 3000;

std::string Quoted(const std::string& text) { return "« " + text + " »"; }

std::string DocumentText(RTCTag kind, const std::string& name) {
  return "le document " + Quoted(name) + " (type " + Quoted(RTCTagText(kind)) + ")";
}

// What every connection to a store file sets first. The file comes from outside: SQL may
// not write to it in ways that damage it (defensive mode), and what its schema holds
// (views, triggers, defaults) may not call functions with side effects.
RTCStatus Harden(sqlite3* db) {
  int defensive = 0;
  int trusted = 1;
  if (sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, &defensive) != SQLITE_OK ||
      sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, &trusted) != SQLITE_OK || defensive != 1 ||
      trusted != 0) {
    return RTCStatus::Error("impossible de protéger la connexion (" + std::string(sqlite3_errmsg(db)) + ")");
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  return RTCStatus::OK();
}

// The companion files of a store in WAL mode that a reader makes when they are missing.
// Those this program made are removed again when it refuses the file, so that a refused
// file leaves the folder as it was; a write-ahead log that holds anything is never touched.
class Companions {
 public:
  // A companion whose presence cannot be told counts as there: it is never removed.
  explicit Companions(const std::filesystem::path& file)
      : wal_(file.string() + "-wal"), shm_(file.string() + "-shm"), hadWal_(Exists(wal_)), hadShm_(Exists(shm_)) {}

  void RemoveThoseMadeSince() const {
    std::error_code error;
    if (hadWal_ || !std::filesystem::exists(wal_, error) || std::filesystem::file_size(wal_, error) != 0 || error) {
      return;
    }
    std::filesystem::remove(wal_, error);
    if (!hadShm_) std::filesystem::remove(shm_, error);
  }

 private:
  static bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error) || error;
  }

  std::filesystem::path wal_;
  std::filesystem::path shm_;
  bool hadWal_;
  bool hadShm_;
};

// Is the file a store of ours (or a blank SQLite file), of a version this program reads,
// and undamaged?
RTCStatus CheckStore(sqlite3* db) {
  RTCStatus status = Harden(db);
  if (status.ok()) status = RZCheckStoreIdentity(db);
  if (status.ok()) status = RZCheckStoreIntegrity(db);
  return status;
}

// Checks an existing file without writing to it. A file left in the middle of a transaction
// in rollback-journal mode (a program killed while it made the store, before the switch to
// WAL) can only be read once that transaction is rolled back, which takes a writing
// connection: then `rollBackFirst` is set, and the file is to be checked on that connection
// before anything else is written to it.
RTCStatus CheckBeforeWriting(const std::filesystem::path& file, bool& rollBackFirst) {
  rollBackFirst = false;
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(db, sqlite3_close_v2);
  if (opened != SQLITE_OK) {
    return RTCStatus::Error(RZDescribeStoreFailure(db, opened));
  }
  const RTCStatus status = CheckStore(db);
  rollBackFirst = !status.ok() && sqlite3_extended_errcode(db) == SQLITE_READONLY_ROLLBACK;
  return rollBackFirst ? RTCStatus::OK() : status;
}

}  // namespace

RTCStatus RZSqliteStore::Open(const std::string& path, std::unique_ptr<RZStore>& out) {
  out.reset();
  const auto fail = [&path](const std::string& reason) {
    return RTCStatus::Error("Impossible d'ouvrir la base Meals " + path + " : " + reason);
  };
  if (path.empty()) {
    return fail("aucun nom de fichier");
  }
  // An absolute path never reads as an SQLite URI ("file:..."), whatever the file is called.
  std::error_code error;
  const std::filesystem::path file = std::filesystem::absolute(path, error);
  if (error) {
    return fail(error.message());
  }
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) {
    return fail("impossible de créer le dossier " + file.parent_path().string() + " (" + error.message() + ")");
  }
  // Nothing writes to an existing file before it has been read and found to be ours.
  const Companions companions(file);
  const bool existing = std::filesystem::exists(file, error);
  if (error) {
    return fail(error.message());
  }
  bool rollBackFirst = false;
  RTCStatus status = existing ? CheckBeforeWriting(file, rollBackFirst) : RTCStatus::OK();
  if (status.ok()) {
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<RZSqliteStore> store(new RZSqliteStore(path, db));  // closes db on every path
    if (opened != SQLITE_OK) {
      status = RTCStatus::Error(RZDescribeStoreFailure(db, opened));
    } else if (rollBackFirst) {
      status = CheckStore(db);  // its first read rolls the cut transaction back
    }
    if (status.ok()) {
      status = store->Attach();
    }
    if (status.ok()) {
      out = std::move(store);
      return status;
    }
  }
  companions.RemoveThoseMadeSince();
  return fail(status.message());
}

RZSqliteStore::~RZSqliteStore() {
  // The connection closes once the member statements are finalized.
  sqlite3_close_v2(db_);
}

RTCStatus RZSqliteStore::Attach() {
  RTCStatus status = Harden(db_);
  // Both settings are only taken outside a transaction; they write nothing to the file.
  if (status.ok()) {
    status = Execute("PRAGMA foreign_keys = ON");
  }
  if (status.ok()) {
    status = Execute("PRAGMA synchronous = FULL");
  }
  if (status.ok()) {
    status = begin_.Prepare(db_, "BEGIN IMMEDIATE");
  }
  if (status.ok()) {
    status = commit_.Prepare(db_, "COMMIT");
  }
  if (status.ok()) {
    status = rollback_.Prepare(db_, "ROLLBACK");
  }
  if (!status.ok()) {
    return status;
  }
  // The write lock first: the file is checked and upgraded under it, so nobody changes it
  // in between, and a file that another program holds is refused here.
  const int begun = begin_.Step();
  if (begun != SQLITE_DONE) {
    std::string reason = RZDescribeStoreFailure(db_, begun);
    begin_.Reset();
    return RTCStatus::Error(reason);
  }
  begin_.Reset();
  status = RZUpgradeStoreSchema(db_);
  if (status.ok()) {
    status = PrepareStatements();
    if (!status.ok()) {
      status = RTCStatus::Error("le fichier est endommagé (" + status.message() + ")");
    }
  }
  if (status.ok()) {
    status = Run(commit_);
  }
  if (!status.ok()) {
    RollBack();
    return status;
  }
  // Only a file now known to be ours is switched to WAL (which writes its header).
  RZSqliteStatement journal;
  status = journal.Prepare(db_, "PRAGMA journal_mode = WAL");
  if (!status.ok()) {
    return status;
  }
  if (journal.Step() != SQLITE_ROW) {
    return RTCStatus::Error("impossible de passer le fichier en journal WAL (" +
                            RZDescribeStoreFailure(db_, sqlite3_errcode(db_)) + ")");
  }
  const std::string mode = journal.ColumnText(0);
  if (mode != "wal") {
    return RTCStatus::Error("impossible de passer le fichier en journal WAL (il reste en mode " + mode + ")");
  }
  return RTCStatus::OK();
}

RTCStatus RZSqliteStore::Execute(const char* sql) {
  // Preparing a statement may be the first read of the file: its errors say what the
  // file is, as those of running it do.
  RZSqliteStatement statement;
  if (!statement.Prepare(db_, sql).ok()) {
    return RTCStatus::Error(RZDescribeStoreFailure(db_, sqlite3_errcode(db_)));
  }
  const int result = statement.Step();
  return result == SQLITE_DONE || result == SQLITE_ROW ? RTCStatus::OK()
                                                      : RTCStatus::Error(RZDescribeStoreFailure(db_, result));
}

RTCStatus RZSqliteStore::PrepareStatements() {
  const std::pair<RZSqliteStatement*, const char*> statements[] = {
      {&docNames_, "SELECT name FROM documents WHERE kind = ?1 ORDER BY name"},
      {&docId_, "SELECT id FROM documents WHERE kind = ?1 AND name = ?2"},
      {&loadDoc_, "SELECT file, collection, data FROM documents WHERE kind = ?1 AND name = ?2"},
      {&saveDoc_,
       "INSERT INTO documents (kind, name, file, collection, data) VALUES (?1, ?2, ?3, ?4, ?5) "
       "ON CONFLICT (kind, name) DO UPDATE SET file = excluded.file, collection = excluded.collection, "
       "data = excluded.data"},
      {&renameDoc_, "UPDATE documents SET name = ?3 WHERE kind = ?1 AND name = ?2"},
      {&deleteDoc_, "DELETE FROM documents WHERE kind = ?1 AND name = ?2"},
      {&loadDays_,
       "SELECT day, data FROM calendar_days "
       "WHERE calendar = (SELECT id FROM documents WHERE kind = ?1 AND name = ?2) ORDER BY day"},
      {&saveDay_,
       "INSERT INTO calendar_days (calendar, day, data) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (calendar, day) DO UPDATE SET data = excluded.data"},
      {&deleteDay_, "DELETE FROM calendar_days WHERE calendar = ?1 AND day = ?2"},
      {&loadState_, "SELECT data FROM view_states WHERE key = ?1 AND window = ?2"},
      {&saveState_,
       "INSERT INTO view_states (key, window, data) VALUES (?1, ?2, ?3) "
       "ON CONFLICT (key, window) DO UPDATE SET data = excluded.data"},
      {&loadPreferences_, "SELECT id, data FROM preferences"},
      {&savePreference_,
       "INSERT INTO preferences (id, data) VALUES (?1, ?2) ON CONFLICT (id) DO UPDATE SET data = excluded.data"},
  };
  for (const auto& [statement, sql] : statements) {
    RTCStatus status = statement->Prepare(db_, sql);
    if (!status.ok()) {
      return status;
    }
  }
  return RTCStatus::OK();
}

RTCStatus RZSqliteStore::Run(RZSqliteStatement& statement) {
  RZSqliteStatement::Use use(statement);
  const int result = statement.Step();
  if (result == SQLITE_DONE || result == SQLITE_ROW) {
    return RTCStatus::OK();
  }
  return RTCStatus::Error(RZDescribeStoreFailure(db_, result));
}

void RZSqliteStore::RollBack() {
  // A failed COMMIT or an I/O error may already have ended the transaction.
  if (sqlite3_get_autocommit(db_) == 0) {
    Run(rollback_);
  }
}

template <class Body>
RTCStatus RZSqliteStore::Write(const std::string& action, Body&& body) {
  RTCStatus status = Run(begin_);
  if (status.ok()) {
    status = body();
  }
  if (status.ok()) {
    status = Run(commit_);
  }
  if (status.ok()) {
    return status;
  }
  RollBack();
  return RTCStatus::Error("Impossible " + action + " dans la base Meals " + path_ + " : " + status.message());
}

RTCStatus RZSqliteStore::FindDocId(RTCTag kind, const std::string& name, std::optional<std::int64_t>& id) {
  RZSqliteStatement::Use use(docId_);
  docId_.BindInt64(1, kind);
  docId_.BindText(2, name);
  const int result = docId_.Step();
  if (result == SQLITE_ROW) {
    id = docId_.ColumnInt64(0);
    return RTCStatus::OK();
  }
  id.reset();
  return result == SQLITE_DONE ? RTCStatus::OK() : RTCStatus::Error(RZDescribeStoreFailure(db_, result));
}

std::vector<std::string> RZSqliteStore::GetDocNames(RTCTag kind) {
  std::vector<std::string> names;
  RZSqliteStatement::Use use(docNames_);
  docNames_.BindInt64(1, kind);
  while (docNames_.Step() == SQLITE_ROW) {
    names.push_back(docNames_.ColumnText(0));
  }
  return names;
}

bool RZSqliteStore::DocExists(RTCTag kind, const std::string& name) {
  std::optional<std::int64_t> id;
  return FindDocId(kind, name, id).ok() && id.has_value();
}

std::optional<RZStoredDocument> RZSqliteStore::LoadDoc(RTCTag kind, const std::string& name) {
  RZSqliteStatement::Use use(loadDoc_);
  loadDoc_.BindInt64(1, kind);
  loadDoc_.BindText(2, name);
  if (loadDoc_.Step() != SQLITE_ROW) {
    return std::nullopt;
  }
  RZStoredDocument document;
  document.kind = kind;
  document.name = name;
  document.file = loadDoc_.ColumnText(0);
  document.collection = loadDoc_.ColumnInt64(1);
  document.data = loadDoc_.ColumnBlob(2);
  return document;
}

RTCStatus RZSqliteStore::SaveDoc(const RZStoredDocument& document) {
  return Write("d'enregistrer " + DocumentText(document.kind, document.name), [&] { return UpsertDoc(document); });
}

RTCStatus RZSqliteStore::UpsertDoc(const RZStoredDocument& document) {
  saveDoc_.BindInt64(1, document.kind);
  saveDoc_.BindText(2, document.name);
  saveDoc_.BindText(3, document.file);
  saveDoc_.BindInt64(4, document.collection);
  saveDoc_.BindBlob(5, document.data);
  return Run(saveDoc_);
}

RTCStatus RZSqliteStore::RenameDoc(RTCTag kind, const std::string& from, const std::string& to) {
  return Write("de renommer " + DocumentText(kind, from) + " en " + Quoted(to), [&] {
    std::optional<std::int64_t> id;
    RTCStatus status = FindDocId(kind, from, id);
    if (!status.ok() || !id) {
      return status.ok() ? RTCStatus::Error("ce document n'existe pas") : status;
    }
    if (from == to) {
      return RTCStatus::OK();
    }
    status = FindDocId(kind, to, id);
    if (!status.ok() || id) {
      return status.ok() ? RTCStatus::Error("un document de ce type s'appelle déjà " + Quoted(to)) : status;
    }
    renameDoc_.BindInt64(1, kind);
    renameDoc_.BindText(2, from);
    renameDoc_.BindText(3, to);
    return Run(renameDoc_);
  });
}

RTCStatus RZSqliteStore::DeleteDoc(RTCTag kind, const std::string& name) {
  // The calendar's days go with it (ON DELETE CASCADE).
  return Write("de supprimer " + DocumentText(kind, name), [&] {
    deleteDoc_.BindInt64(1, kind);
    deleteDoc_.BindText(2, name);
    return Run(deleteDoc_);
  });
}

std::map<std::int32_t, RZBytes> RZSqliteStore::LoadDays(const std::string& calendar) {
  std::map<std::int32_t, RZBytes> days;
  RZSqliteStatement::Use use(loadDays_);
  loadDays_.BindInt64(1, kCalendarKind);
  loadDays_.BindText(2, calendar);
  while (loadDays_.Step() == SQLITE_ROW) {
    const auto day = loadDays_.ColumnInteger(0, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max());
    if (day) {
      days.emplace(static_cast<std::int32_t>(*day), loadDays_.ColumnBlob(1));
    }
  }
  return days;
}

RTCStatus RZSqliteStore::SaveDays(const std::string& calendar,
                                  const std::map<std::int32_t, std::optional<RZBytes>>& changes) {
  return Write("d'enregistrer les jours du calendrier " + Quoted(calendar),
               [&] { return WriteDays(calendar, changes); });
}

RTCStatus RZSqliteStore::SaveCalendar(const RZStoredDocument& calendar,
                                      const std::map<std::int32_t, std::optional<RZBytes>>& changes) {
  return Write("d'enregistrer le calendrier " + Quoted(calendar.name), [&] {
    RTCStatus status = UpsertDoc(calendar);
    return status.ok() ? WriteDays(calendar.name, changes) : status;
  });
}

RTCStatus RZSqliteStore::WriteDays(const std::string& calendar,
                                   const std::map<std::int32_t, std::optional<RZBytes>>& changes) {
  std::optional<std::int64_t> id;
  RTCStatus status = FindDocId(kCalendarKind, calendar, id);
  if (!status.ok() || !id) {
    return status.ok() ? RTCStatus::Error("ce calendrier n'existe pas") : status;
  }
  for (const auto& [day, bytes] : changes) {
    RZSqliteStatement& statement = bytes ? saveDay_ : deleteDay_;
    statement.BindInt64(1, *id);
    statement.BindInt64(2, day);
    if (bytes) {
      statement.BindBlob(3, *bytes);
    }
    status = Run(statement);
    if (!status.ok()) {
      return status;
    }
  }
  return status;
}

std::optional<RZBytes> RZSqliteStore::LoadState(const std::string& key, const std::string& window) {
  RZSqliteStatement::Use use(loadState_);
  loadState_.BindText(1, key);
  loadState_.BindText(2, window);
  if (loadState_.Step() != SQLITE_ROW) {
    return std::nullopt;
  }
  return loadState_.ColumnBlob(0);
}

RTCStatus RZSqliteStore::SaveState(const std::string& key, const std::string& window, const RZBytes& state) {
  return Write("d'enregistrer l'état de vue " + Quoted(key) + " de la fenêtre " + Quoted(window), [&] {
    saveState_.BindText(1, key);
    saveState_.BindText(2, window);
    saveState_.BindBlob(3, state);
    return Run(saveState_);
  });
}

std::map<int, RZBytes> RZSqliteStore::LoadPreferences() {
  std::map<int, RZBytes> preferences;
  RZSqliteStatement::Use use(loadPreferences_);
  while (loadPreferences_.Step() == SQLITE_ROW) {
    const auto id = loadPreferences_.ColumnInteger(0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (id) {
      preferences.emplace(static_cast<int>(*id), loadPreferences_.ColumnBlob(1));
    }
  }
  return preferences;
}

RTCStatus RZSqliteStore::SavePreferences(const std::map<int, RZBytes>& changed) {
  return Write("d'enregistrer les préférences", [&] {
    for (const auto& [id, bytes] : changed) {
      savePreference_.BindInt64(1, id);
      savePreference_.BindBlob(2, bytes);
      RTCStatus status = Run(savePreference_);
      if (!status.ok()) {
        return status;
      }
    }
    return RTCStatus::OK();
  });
}
