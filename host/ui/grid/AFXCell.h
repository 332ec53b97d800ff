#pragma once
// A cell of a grid: rows and columns are numbered from 1, and the cell (0, 0) stands for no
// cell (no caret, no editor, nothing under the mouse). Cells order as they are read: by
// row, then by column.
#include <compare>

struct AFXCell {
  unsigned row = 0;
  unsigned col = 0;

  constexpr AFXCell() = default;
  constexpr AFXCell(unsigned row, unsigned col) : row(row), col(col) {}

  // Whether it names a cell at all; whether that cell lies inside a given table is the
  // table's question (AFXTableControl::IsValidCell).
  constexpr bool IsSet() const { return row != 0 && col != 0; }

  // Where the cell goes when `removed` rows from `firstRow` on are taken out of its table
  // and `inserted` rows put in their place: (0, 0) when it was in a removed row.
  constexpr AFXCell Shifted(unsigned firstRow, unsigned removed, unsigned inserted) const {
    if (!IsSet() || row < firstRow) return *this;
    if (row < firstRow + removed) return AFXCell();
    return AFXCell(row - removed + inserted, col);
  }

  friend constexpr bool operator==(const AFXCell&, const AFXCell&) = default;
  friend constexpr auto operator<=>(const AFXCell&, const AFXCell&) = default;
};
