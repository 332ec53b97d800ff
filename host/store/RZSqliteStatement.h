#pragma once
// One prepared SQLite statement, owned. Values only ever reach SQL through the Bind
// operations, never through the statement's text.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/rtc/RTCStatus.h"

class RZSqliteStatement {
 public:
  // Resets the statement and clears its bindings when the scope ends, so that a query
  // never keeps a read transaction open (which would hold back WAL checkpoints).
  class Use {
   public:
    explicit Use(RZSqliteStatement& statement) : statement_(statement) {}
    ~Use() { statement_.Reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    RZSqliteStatement& statement_;
  };

  RZSqliteStatement() = default;
  ~RZSqliteStatement();
  RZSqliteStatement(RZSqliteStatement&& other) noexcept;
  RZSqliteStatement& operator=(RZSqliteStatement&& other) noexcept;
  RZSqliteStatement(const RZSqliteStatement&) = delete;
  RZSqliteStatement& operator=(const RZSqliteStatement&) = delete;

  // Requires: `sql` holds exactly one statement.
  RTCStatus Prepare(sqlite3* db, const char* sql);

  // Parameters are numbered from 1, as in SQLite.
  void BindInt64(int index, std::int64_t value);
  void BindText(int index, const std::string& value);
  void BindBlob(int index, const std::vector<std::uint8_t>& value);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();

  // Columns are numbered from 0, as in SQLite.
  std::int64_t ColumnInt64(int column) const;
  // The column's value when it holds a whole number in [low, high]; nothing for any other
  // value, so that a wider number or a text is refused rather than cut or read as 0.
  std::optional<std::int64_t> ColumnInteger(int column, std::int64_t low, std::int64_t high) const;
  std::string ColumnText(int column) const;
  std::vector<std::uint8_t> ColumnBlob(int column) const;

  void Reset();

 private:
  sqlite3_stmt* statement_ = nullptr;
};
