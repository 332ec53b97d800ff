// A table that refilled its rows tells the grid which rows changed: the heights of the others
// are kept, moving with their contents, and nothing else moves.
#include <gtest/gtest.h>

#include <vector>

#include "host/ui/grid/AFXTableControl.h"
#include "tests/host/ui/grid/GridTestSupport.h"

namespace {

// Row r is as tall as contents[r - 1] says; every row measured is noted.
class RefilledTable : public AFXTableControl {
 public:
  using AFXTableControl::RowsRefilled;

  int CalcRowHeight(unsigned row) const override {
    measured.push_back(row);
    return contents[row - 1];
  }

  std::vector<int> contents;
  mutable std::vector<unsigned> measured;
};

class GridRefillTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    table_ = host_->Add<RefilledTable>(CRect(0, 0, 200, 100));
    table_->contents = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
    table_->SetTableSize(10, 2);
    table_->GetTableHeight();  // every row measured once
    table_->measured.clear();
  }

  void ExpectHeightsOfTheContents() const {
    ASSERT_EQ(table_->GetRowCount(), table_->contents.size());
    for (unsigned row = 1; row <= table_->GetRowCount(); ++row) {
      const int fixed = row == kFixedRow ? kFixedHeight : 0;
      EXPECT_EQ(table_->GetRowHeight(row), fixed > 0 ? fixed : table_->contents[row - 1]) << row;
    }
  }

  static constexpr unsigned kFixedRow = 9;
  static constexpr int kFixedHeight = 50;
  RefilledTable* table_ = nullptr;
};

TEST_F(GridRefillTest, OnlyTheNewRowsAreMeasuredAndTheSelectionStays) {
  table_->SetRowHeight(kFixedRow, kFixedHeight);
  table_->SelectCell(AFXCell(6, 2));
  table_->SetCaretCell(AFXCell(6, 2));
  table_->measured.clear();

  // Rows 3 and 4 gave way to three new ones; those after moved down by one.
  std::vector<int>& contents = table_->contents;
  contents.erase(contents.begin() + 2, contents.begin() + 4);
  contents.insert(contents.begin() + 2, {31, 32, 33});
  table_->RowsRefilled(3, 2, 3);
  ExpectHeightsOfTheContents();
  EXPECT_EQ(table_->measured, (std::vector<unsigned>{3, 4, 5, kFixedRow + 1}))
      << "the new rows, and the contents the fixed row showed, never measured, now one row down";
  EXPECT_TRUE(table_->CellIsSelected(AFXCell(6, 2)));
  EXPECT_EQ(table_->GetCaretCell(), AFXCell(6, 2));

  // Two rows gone from the middle: only the contents that come out from under the fixed row.
  table_->measured.clear();
  contents.erase(contents.begin() + 1, contents.begin() + 3);
  table_->RowsRefilled(2, 2, 0);
  ExpectHeightsOfTheContents();
  EXPECT_EQ(table_->measured, std::vector<unsigned>{kFixedRow - 2});
  EXPECT_EQ(table_->GetTableHeight(), 11 + 32 + 33 + 15 + 16 + 17 + 18 + 19 + kFixedHeight);
}

}  // namespace
