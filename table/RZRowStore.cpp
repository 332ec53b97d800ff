/*
 * Keeps one separately allocated record per table row and lets rows be overwritten, inserted or
 * blanked; no method takes an entry away.
 */
#include "table/RZRowStore.h"

#include <algorithm>
#include <limits>

#include "host/rtc/RZRequire.h"

RZRowStore::RZRowStore() { rows_.push_back(std::make_unique<RowData>()); }

void RZRowStore::ClearRows() {
  const RowData empty;
  for (auto& entry : rows_) {
    *entry = empty;
  }
}

int RZRowStore::SetRow(const RowData& record, unsigned row) {
  if (row >= rows_.size()) {
    return -1;
  }
  *rows_[row] = record;
  return static_cast<int>(row);
}

void RZRowStore::InsertRow(const RowData& record, unsigned row) {
  const auto where = row < rows_.size() ? rows_.begin() + row : rows_.end();
  rows_.insert(where, std::make_unique<RowData>(record));
}

RowData& RZRowStore::GetRow(unsigned row) {
  // A -1 made unsigned would send the loop below appending billions of empty rows.
  RZ_REQUIRE(row <= static_cast<unsigned>(std::numeric_limits<int>::max()));
  while (rows_.size() <= row) {
    rows_.push_back(std::make_unique<RowData>());
  }
  return *rows_[row];
}

int RZRowStore::ResetRow(unsigned row) {
  if (row >= rows_.size()) {
    return 0;
  }
  *rows_[row] = RowData();
  return 1;
}

unsigned RZRowStore::GetLastRow(unsigned controlRowCount) const {
  // The + 1 accounts for entry 0: length 1 and 5 control rows give max(1, 6) - 1 = 5.
  return std::max(GetLength(), controlRowCount + 1) - 1;
}
