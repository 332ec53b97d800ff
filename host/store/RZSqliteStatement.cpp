/*
 * Wraps one sqlite3_stmt handle and frees it exactly once, since moving hands the handle over and
 * leaves null behind. A caller prepares, binds, steps, reads the columns of the current row, then
 * resets before binding again. Text and blobs are copied both on the way in and on the way out, so
 * no pointer into SQLite's memory leaves through them.
 */
#include "host/store/RZSqliteStatement.h"

#include <utility>

// Finalizing null does nothing, so an unprepared or moved-from statement needs no test.
RZSqliteStatement::~RZSqliteStatement() { sqlite3_finalize(statement_); }

RZSqliteStatement::RZSqliteStatement(RZSqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

RZSqliteStatement& RZSqliteStatement::operator=(RZSqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

RTCStatus RZSqliteStatement::Prepare(sqlite3* db, const char* sql) {
  sqlite3_finalize(statement_);
  statement_ = nullptr;
  if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) != SQLITE_OK) {
    return RTCStatus::Error(sqlite3_errmsg(db));
  }
  return RTCStatus::OK();
}

void RZSqliteStatement::BindInt64(int index, std::int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
}

void RZSqliteStatement::BindText(int index, const std::string& value) {
  sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void RZSqliteStatement::BindBlob(int index, const std::vector<std::uint8_t>& value) {
  // A null pointer would bind NULL, not an empty blob.
  if (value.empty()) {
    sqlite3_bind_zeroblob(statement_, index, 0);
  } else {
    sqlite3_bind_blob64(statement_, index, value.data(), value.size(), SQLITE_TRANSIENT);
  }
}

int RZSqliteStatement::Step() { return sqlite3_step(statement_); }

std::int64_t RZSqliteStatement::ColumnInt64(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::optional<std::int64_t> RZSqliteStatement::ColumnInteger(int column, std::int64_t low, std::int64_t high) const {
  if (sqlite3_column_type(statement_, column) != SQLITE_INTEGER) {
    return std::nullopt;
  }
  const std::int64_t value = sqlite3_column_int64(statement_, column);
  return value >= low && value <= high ? std::optional<std::int64_t>(value) : std::nullopt;
}

std::string RZSqliteStatement::ColumnText(int column) const {
  // The byte count is asked for after the text, so it is the length of the UTF-8 form; it also
  // keeps embedded zero bytes.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  return text == nullptr ? std::string()
                         : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
}

std::vector<std::uint8_t> RZSqliteStatement::ColumnBlob(int column) const {
  const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  // SQLite returns null for an empty blob as well as for NULL, so both give an empty vector.
  return bytes == nullptr ? std::vector<std::uint8_t>() : std::vector<std::uint8_t>(bytes, bytes + size);
}

void RZSqliteStatement::Reset() {
  sqlite3_reset(statement_);
  // sqlite3_reset keeps the bindings, so they are cleared separately.
  sqlite3_clear_bindings(statement_);
}
