/*
 * Decides whether an SQLite file may serve as a store and brings its tables up to the current
 * version. The upgrade repeats the identity check, then runs the scripts whose target lies above
 * the file's version and reads the version back after each one. The integrity check stands apart:
 * the upgrade does not call it. Failures come back as French text, partly taken from the
 * connection's last error, and ending the transaction is left to the caller.
 */
#include "host/store/RZStoreSchema.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "host/store/RZSqliteStatement.h"

namespace {

// One upgrade step: the script takes a file of version `to - 1` to version `to` and sets
// PRAGMA user_version to `to` itself. Scripts are fixed text; no value is ever spliced in.
struct SchemaStep {
  // Must equal the step's position counted from 1, because RZStoreSchemaVersion() is the number of
  // steps.
  int to;
  const char* script;
};

// Keep the steps in ascending order, as the upgrade runs them in array order. A file already at
// version 1 skips the first script, so a change to the tables needs a new step to reach it. The
// cascade from documents to calendar_days works only on connections where SQLite's foreign key
// enforcement is on.
constexpr SchemaStep kSteps[] = {
    {1, R"sql(
      CREATE TABLE documents (
        id INTEGER PRIMARY KEY,
        kind INTEGER NOT NULL,
        name TEXT NOT NULL,
        file TEXT NOT NULL,
        collection INTEGER NOT NULL,
        data BLOB NOT NULL,
        UNIQUE (kind, name)
      );
      -- One row per day, so that a commit of the calendar writes the days that changed.
      CREATE TABLE calendar_days (
        calendar INTEGER NOT NULL REFERENCES documents (id) ON DELETE CASCADE,
        day INTEGER NOT NULL,
        data BLOB NOT NULL,
        PRIMARY KEY (calendar, day)
      );
      CREATE TABLE view_states (
        key TEXT NOT NULL,
        window TEXT NOT NULL,
        data BLOB NOT NULL,
        PRIMARY KEY (key, window)
      );
      CREATE TABLE preferences (
        id INTEGER PRIMARY KEY,
        data BLOB NOT NULL
      );
      PRAGMA application_id = 1298489708;
      PRAGMA user_version = 1;
    )sql"},
};

// The script is plain text and cannot use the constant, so this ties the two numbers together at
// compile time.
static_assert(kRZStoreApplicationId == 1298489708, "the first step writes this application id");

// Runs a fixed query whose first row holds one integer.
RTCStatus ReadInteger(sqlite3* db, const char* sql, std::int64_t& value) {
  RZSqliteStatement statement;
  if (!statement.Prepare(db, sql).ok()) {
    return RTCStatus::Error(RZDescribeStoreFailure(db, sqlite3_errcode(db)));
  }
  const int result = statement.Step();
  // A query that yields no row also counts as a failure, and `value` then keeps what the caller
  // put there.
  if (result != SQLITE_ROW) {
    return RTCStatus::Error(RZDescribeStoreFailure(db, result));
  }
  value = statement.ColumnInt64(0);
  return RTCStatus::OK();
}

}  // namespace

std::string RZDescribeStoreFailure(sqlite3* db, int code) {
  // Extended result codes keep the primary code in their low byte: SQLITE_READONLY_DIRECTORY is
  // 1544, and 1544 & 0xFF is 8, SQLITE_READONLY.
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "le fichier est verrouillé par un autre programme";
    case SQLITE_NOTADB:
      return "ce n'est pas une base Meals (le fichier n'est pas une base SQLite)";
    case SQLITE_CORRUPT:
      return std::string("le fichier est endommagé (") + sqlite3_errmsg(db) + ")";
    case SQLITE_CANTOPEN:
      return std::string("le fichier ne peut pas être ouvert (") + sqlite3_errmsg(db) + ")";
    case SQLITE_READONLY:
      // The file itself may be writable: a store also needs to make its journal beside it.
      return sqlite3_extended_errcode(db) == SQLITE_READONLY_DIRECTORY
                 ? "le dossier du fichier n'accepte pas d'écriture (la base y crée son journal)"
                 : "le fichier est en lecture seule";
    case SQLITE_FULL:
      return "le disque est plein";
    case SQLITE_IOERR:
      return std::string("erreur de lecture ou d'écriture sur le disque (") + sqlite3_errmsg(db) + ")";
    default:
      return sqlite3_errmsg(db);
  }
}

int RZStoreSchemaVersion() { return static_cast<int>(std::size(kSteps)); }

RTCStatus RZCheckStoreIdentity(sqlite3* db) {
  std::int64_t applicationId = 0;
  std::int64_t version = 0;
  std::int64_t objects = 0;
  RTCStatus status = ReadInteger(db, "PRAGMA application_id", applicationId);
  if (status.ok()) {
    status = ReadInteger(db, "PRAGMA user_version", version);
  }
  if (status.ok()) {
    status = ReadInteger(db, "SELECT count(*) FROM sqlite_schema", objects);
  }
  if (!status.ok()) {
    return status;
  }
  const bool ours = applicationId == kRZStoreApplicationId;
  // All three must be zero: a file with no application id but one table has objects == 1 and is
  // refused as someone else's.
  const bool blank = applicationId == 0 && version == 0 && objects == 0;
  if (!ours && !blank) {
    return RTCStatus::Error(applicationId != 0
                                ? "c'est la base SQLite d'un autre programme (identifiant d'application " +
                                      std::to_string(applicationId) + "), pas une base Meals"
                                : "c'est une base SQLite qui contient d'autres tables, pas une base Meals");
  }
  // With one step defined, a file at version 2 stops here, while versions 0 and 1 pass.
  if (version > RZStoreSchemaVersion()) {
    return RTCStatus::Error("le fichier vient d'une version plus récente de Meals (schéma version " +
                            std::to_string(version) + " ; ce programme lit jusqu'à la version " +
                            std::to_string(RZStoreSchemaVersion()) + ")");
  }
  return RTCStatus::OK();
}

RTCStatus RZCheckStoreIntegrity(sqlite3* db) {
  RZSqliteStatement statement;
  // The argument 1 ends the check at the first problem, so the first row is enough for the
  // verdict.
  if (!statement.Prepare(db, "PRAGMA quick_check(1)").ok()) {
    return RTCStatus::Error(RZDescribeStoreFailure(db, sqlite3_errcode(db)));
  }
  const int result = statement.Step();
  if (result != SQLITE_ROW) {
    return RTCStatus::Error(RZDescribeStoreFailure(db, result));
  }
  std::string verdict = statement.ColumnText(0);
  if (verdict == "ok") {
    return RTCStatus::OK();
  }
  // SQLite's report names the damaged page on a line below a heading; one line reads better.
  const std::string heading = "*** in database main ***\n";
  // Searching backwards from position 0 can match only at the very start, which makes this a
  // prefix test.
  if (verdict.rfind(heading, 0) == 0) verdict.erase(0, heading.size());
  std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  return RTCStatus::Error("le fichier est endommagé (" + verdict + ")");
}

RTCStatus RZUpgradeStoreSchema(sqlite3* db) {
  RTCStatus status = RZCheckStoreIdentity(db);
  if (!status.ok()) {
    return status;
  }
  std::int64_t version = 0;
  // Read inside the caller's write transaction, so no other connection can change the version
  // before the steps run.
  status = ReadInteger(db, "PRAGMA user_version", version);
  if (!status.ok()) {
    return status;
  }
  for (const SchemaStep& step : kSteps) {
    // `version` stays at the value found at the start: 0 runs every step, 1 skips the first.
    if (step.to <= version) {
      continue;
    }
    char* error = nullptr;
    // Execution stops at the first failing statement. What ran before it stays in the open
    // transaction until the caller rolls back, so a script must not commit by itself.
    if (sqlite3_exec(db, step.script, nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = "la mise à jour du fichier vers la version " + std::to_string(step.to) +
                            " du schéma a échoué : " + (error != nullptr ? error : sqlite3_errmsg(db));
      // SQLite allocated this text; it is freed only after `message` has copied it, and freeing
      // null does nothing.
      sqlite3_free(error);
      return RTCStatus::Error(message);
    }
    std::int64_t reached = 0;
    status = ReadInteger(db, "PRAGMA user_version", reached);
    // A script that forgot to set user_version would run again at the next upgrade, so the
    // mismatch is reported here before a caller commits.
    if (status.ok() && reached != step.to) {
      status = RTCStatus::Error("la mise à jour vers la version " + std::to_string(step.to) +
                                " du schéma a laissé la version " + std::to_string(reached));
    }
    if (!status.ok()) {
      return status;
    }
  }
  return RTCStatus::OK();
}
