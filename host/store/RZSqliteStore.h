#pragma once
// The store in one SQLite file (schema in RZStoreSchema.cpp). The connection runs in WAL
// mode with synchronous=FULL, so that a committed write survives a crash of the program or
// of the machine; every write operation is one BEGIN IMMEDIATE ... COMMIT transaction.
#include <sqlite3.h>

#include "host/store/RZSqliteStatement.h"
#include "host/store/RZStore.h"

class RZSqliteStore final : public RZStore {
 public:
  // See RZStore::Open.
  static RTCStatus Open(const std::string& path, std::unique_ptr<RZStore>& out);

  ~RZSqliteStore() override;
  RZSqliteStore(const RZSqliteStore&) = delete;
  RZSqliteStore& operator=(const RZSqliteStore&) = delete;

  const std::string& GetPath() const override { return path_; }

  std::vector<std::string> GetDocNames(RTCTag kind) override;
  bool DocExists(RTCTag kind, const std::string& name) override;
  std::optional<RZStoredDocument> LoadDoc(RTCTag kind, const std::string& name) override;
  RTCStatus SaveDoc(const RZStoredDocument& document) override;
  RTCStatus RenameDoc(RTCTag kind, const std::string& from, const std::string& to) override;
  RTCStatus DeleteDoc(RTCTag kind, const std::string& name) override;

  std::map<std::int32_t, RZBytes> LoadDays(const std::string& calendar) override;
  RTCStatus SaveDays(const std::string& calendar,
                     const std::map<std::int32_t, std::optional<RZBytes>>& changes) override;
  RTCStatus SaveCalendar(const RZStoredDocument& calendar,
                         const std::map<std::int32_t, std::optional<RZBytes>>& changes) override;

  std::optional<RZBytes> LoadState(const std::string& key, const std::string& window) override;
  RTCStatus SaveState(const std::string& key, const std::string& window, const RZBytes& state) override;

  std::map<int, RZBytes> LoadPreferences() override;
  RTCStatus SavePreferences(const std::map<int, RZBytes>& changed) override;

 private:
  RZSqliteStore(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {}

  // Checks the file, upgrades its schema, prepares the statements and turns on WAL.
  RTCStatus Attach();
  RTCStatus PrepareStatements();
  // Runs fixed SQL text once, outside the prepared set.
  RTCStatus Execute(const char* sql);
  // Runs a statement to its end and resets it.
  RTCStatus Run(RZSqliteStatement& statement);
  // Ends the open transaction, if any, without its changes.
  void RollBack();
  // The bodies of the writes, run inside a transaction.
  RTCStatus UpsertDoc(const RZStoredDocument& document);
  RTCStatus WriteDays(const std::string& calendar, const std::map<std::int32_t, std::optional<RZBytes>>& changes);
  // Runs `body` in one write transaction; on any failure rolls back and returns
  // "Impossible <action> dans la base Meals <path> : <reason>" (action: "de supprimer ...").
  template <class Body>
  RTCStatus Write(const std::string& action, Body&& body);
  RTCStatus FindDocId(RTCTag kind, const std::string& name, std::optional<std::int64_t>& id);

  std::string path_;
  sqlite3* db_;
  RZSqliteStatement begin_;
  RZSqliteStatement commit_;
  RZSqliteStatement rollback_;
  RZSqliteStatement docNames_;
  RZSqliteStatement docId_;
  RZSqliteStatement loadDoc_;
  RZSqliteStatement saveDoc_;
  RZSqliteStatement renameDoc_;
  RZSqliteStatement deleteDoc_;
  RZSqliteStatement loadDays_;
  RZSqliteStatement saveDay_;
  RZSqliteStatement deleteDay_;
  RZSqliteStatement loadState_;
  RZSqliteStatement saveState_;
  RZSqliteStatement loadPreferences_;
  RZSqliteStatement savePreference_;
};
