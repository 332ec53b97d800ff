/*
 * Runs SQL through the SQLite C API and reports each error as a non-fatal test failure, so the
 * calling test goes on. QueryInteger builds on QueryText, which prepares, steps once and
 * finalizes, leaving no statement open.
 */
#include "tests/host/store/SqliteTestConnection.h"

#include <gtest/gtest.h>

SqliteTestConnection::SqliteTestConnection(const std::string& path) {
  EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), SQLITE_OK)
      << path << ": " << sqlite3_errmsg(db_);
}

SqliteTestConnection::~SqliteTestConnection() { sqlite3_close(db_); }

void SqliteTestConnection::Exec(const std::string& sql) {
  EXPECT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
      << sql << ": " << sqlite3_errmsg(db_);
}

std::string SqliteTestConnection::QueryText(const std::string& sql, int column) {
  sqlite3_stmt* statement = nullptr;
  std::string text;
  EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK)
      << sql << ": " << sqlite3_errmsg(db_);
  if (statement != nullptr) {
    EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << sql << ": " << sqlite3_errmsg(db_);
    const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Copied here because SQLite's pointer dies with the statement; a NULL column becomes empty
    // text.
    text = value != nullptr ? value : "";
  }
  sqlite3_finalize(statement);
  return text;
}

std::int64_t SqliteTestConnection::QueryInteger(const std::string& sql, int column) {
  const std::string text = QueryText(sql, column);
  // Empty text, from a NULL column or a failed query, gives -1.
  return text.empty() ? -1 : std::stoll(text);
}
