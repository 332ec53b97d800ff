#pragma once
// A plain SQLite connection for tests: makes foreign files and looks into store files
// behind the store's back. Failures fail the running test.
#include <sqlite3.h>

#include <cstdint>
#include <string>

class SqliteTestConnection {
 public:
  explicit SqliteTestConnection(const std::string& path);
  ~SqliteTestConnection();
  SqliteTestConnection(const SqliteTestConnection&) = delete;
  SqliteTestConnection& operator=(const SqliteTestConnection&) = delete;

  // Runs fixed SQL text (one or more statements).
  void Exec(const std::string& sql);
  // A column of the first row of a fixed query, as text or as an integer.
  std::string QueryText(const std::string& sql, int column = 0);
  std::int64_t QueryInteger(const std::string& sql, int column = 0);

 private:
  sqlite3* db_ = nullptr;
};
