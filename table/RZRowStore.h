#pragma once
// The row records of an editable table: entry i belongs to table row i. The store starts
// with entry 0, which no table row shows (rows are numbered from 1), and only ever grows;
// the table control keeps its own row count, which the tables set themselves.
//
// Entries are held one allocation each, so a reference from GetRow stays valid while the
// store grows or rows are inserted before it.
#include <memory>
#include <vector>

#include "table/RowData.h"

class RZRowStore {
 public:
  RZRowStore();

  // Every entry becomes the empty row (letting go of its object); the length stays.
  void ClearRows();
  // When the row is below the length, its entry is assigned the record and the row is
  // returned; otherwise nothing changes and -1 is returned.
  int SetRow(const RowData& record, unsigned row);
  // When the row is below the length the record is inserted before that entry (later
  // entries move up by one); otherwise it is appended.
  void InsertRow(const RowData& record, unsigned row);
  // The entry of the row, for reading and writing; the store first grows with empty rows up
  // to and including the row when it is not long enough.
  // Requires: row is a row number, not an error value (-1 made unsigned).
  RowData& GetRow(unsigned row);
  // When the row is below the length its entry becomes the empty row and 1 is returned;
  // otherwise 0.
  int ResetRow(unsigned row);
  // The highest row number known to the control (with `controlRowCount` rows) or to the
  // store: the larger of the length and controlRowCount + 1, less 1.
  unsigned GetLastRow(unsigned controlRowCount) const;

  unsigned GetLength() const { return static_cast<unsigned>(rows_.size()); }

 private:
  std::vector<std::unique_ptr<RowData>> rows_;
};
