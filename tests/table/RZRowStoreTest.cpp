// The row store starts with the placeholder entry 0, grows on demand, and answers the last
// row known to it or to the table control.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "table/RZRowStore.h"
#include "tests/support/RequireDeath.h"
#include "tests/table/TableTestSupport.h"

namespace {

using RowStoreTest = TableTest;

// A store of `length` entries whose rows 1.. are named "row <n>".
RZRowStore MakeStore(unsigned length) {
  // Entry 0 exists from the start, so a length of 4 writes rows 1 to 3. Each GetRow call reaches
  // one past the end and grows the store by one entry; a length of 1 writes nothing.
  RZRowStore store;
  for (unsigned row = 1; row < length; ++row) {
    store.GetRow(row) = RowData("row " + std::to_string(row), kMenuItemRowLevel, 'T');
  }
  return store;
}

TEST_F(RowStoreTest, AFreshStoreHoldsOnlyTheEmptyPlaceholderRow) {
  RZRowStore store;
  EXPECT_EQ(store.GetLength(), 1u);
  EXPECT_TRUE(store.GetRow(0).IsEmptyRow());
  // Measured again after the read, because GetRow can grow the store; entry 0 already exists and
  // must not.
  EXPECT_EQ(store.GetLength(), 1u);
}

TEST_F(RowStoreTest, TheLastRowIsTheHighestKnownToTheStoreOrTheControl) {
  const struct {
    unsigned length;
    unsigned controlRows;
    // The larger of length - 1 and the control's rows. The first entry is the placeholder, so 75
    // entries end at row 74, and 61 entries against 60 rows agree on 60.
    unsigned lastRow;
  } cases[] = {{1, 0, 0}, {1, 60, 60}, {75, 60, 74}, {61, 60, 60}, {62, 60, 61}, {3, 0, 2}};
  for (const auto& c : cases) {
    const RZRowStore store = MakeStore(c.length);
    ASSERT_EQ(store.GetLength(), c.length);
    EXPECT_EQ(store.GetLastRow(c.controlRows), c.lastRow) << c.length << " entries, " << c.controlRows << " rows";
  }
}

TEST_F(RowStoreTest, GettingARowPastTheEndGrowsTheStoreWithEmptyRows) {
  RZRowStore store = MakeStore(3);
  // Index 10 needs 11 entries, so eight empty ones are added behind the three that exist.
  RowData& row = store.GetRow(10);
  EXPECT_EQ(store.GetLength(), 11u);
  // The same address twice: GetRow hands out the stored entry and not a copy.
  EXPECT_EQ(&row, &store.GetRow(10));
  for (unsigned r = 3; r <= 10; ++r) {
    EXPECT_TRUE(store.GetRow(r).IsEmptyRow()) << r;
    EXPECT_EQ(store.GetRow(r).text, "") << r;
  }
  EXPECT_EQ(store.GetRow(2).text, "row 2");
}

TEST_F(RowStoreTest, AnErrorValueTakenForARowStopsAtTheCall) {
  RZRowStore store;
  // The cast gives UINT_MAX, the largest index. The length it would need, index + 1, wraps round
  // to 0, so the call must stop instead of growing.
  EXPECT_REQUIRE_STOPS(store.GetRow(static_cast<unsigned>(-1)));
  EXPECT_EQ(store.GetLength(), 1u);
}

TEST_F(RowStoreTest, ARowKeepsItsPlaceWhileTheStoreGrowsAndRowsAreInserted) {
  RZRowStore store = MakeStore(3);
  // A reference taken here must survive both the growth to 501 entries and the insertion before
  // it. Inserting at 1 moves the entry from index 2 to 3 but not in memory, so the write through
  // the old reference is read back at 3. A container that relocates its elements would break this.
  RowData& second = store.GetRow(2);
  store.GetRow(500);
  store.InsertRow(RowData("new", kMenuItemRowLevel), 1);
  second.text = "still here";
  EXPECT_EQ(store.GetRow(3).text, "still here");
}

TEST_F(RowStoreTest, SettingARowOnlyReplacesAnEntryThatExists) {
  const struct {
    unsigned row;
    // The index written, or -1 when there is no such entry. Index 0 is a valid target, so an
    // answer of 0 is a success.
    int answer;
  } cases[] = {{0, 0}, {1, 1}, {3, 3}, {4, -1}, {100, -1}, {UINT_MAX, -1}};
  for (const auto& c : cases) {
    RZRowStore store = MakeStore(4);
    const RowData record("Sucre", kMenuItemRowLevel, 'I');
    EXPECT_EQ(store.SetRow(record, c.row), c.answer) << c.row;
    EXPECT_EQ(store.GetLength(), 4u) << c.row;
    // GetRow must not be asked for the refused indexes: 4 would grow the store, and UINT_MAX would
    // stop the test.
    if (c.answer != -1) {
      EXPECT_EQ(store.GetRow(c.row).text, "Sucre");
    }
  }
}

TEST_F(RowStoreTest, InsertingGoesBeforeTheEntryOrAtTheEnd) {
  const struct {
    unsigned row;
    // With four entries an index of 4 or more means the end, so 9 and UINT_MAX both land at 4 and
    // no gap is filled with empty rows.
    unsigned landsAt;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {9, 4}, {UINT_MAX, 4}};
  for (const auto& c : cases) {
    RZRowStore store = MakeStore(4);
    store.InsertRow(RowData("Sucre", kMenuItemRowLevel, 'I'), c.row);
    ASSERT_EQ(store.GetLength(), 5u) << c.row;
    EXPECT_EQ(store.GetRow(c.landsAt).text, "Sucre") << c.row;
    // The rows after it moved up by one.
    unsigned old = 1;
    for (unsigned r = 1; r < 5; ++r) {
      // Skipping the new entry without advancing old keeps the names in step. After inserting at
      // 2, entries 1, 3 and 4 must read "row 1", "row 2" and "row 3".
      if (r == c.landsAt) continue;
      EXPECT_EQ(store.GetRow(r).text, "row " + std::to_string(old++)) << c.row;
    }
  }
}

TEST_F(RowStoreTest, ResettingARowEmptiesItOnlyInsideTheStore) {
  const struct {
    unsigned row;
    // 1 when the entry was emptied, 0 when the index is outside the store. The entry stays in
    // place either way, so the length remains 4.
    int answer;
  } cases[] = {{0, 1}, {2, 1}, {3, 1}, {4, 0}, {UINT_MAX, 0}};
  for (const auto& c : cases) {
    RZRowStore store = MakeStore(4);
    EXPECT_EQ(store.ResetRow(c.row), c.answer) << c.row;
    EXPECT_EQ(store.GetLength(), 4u);
    if (c.answer == 1) {
      EXPECT_TRUE(store.GetRow(c.row).IsEmptyRow());
      EXPECT_EQ(store.GetRow(c.row).text, "");
    }
  }
}

TEST_F(RowStoreTest, ClearingLetsGoOfEveryObjectAndKeepsTheLength) {
  int destroyed = 0;
  CountingObserver table;
  RZRowStore store = MakeStore(5);
  {
    AFXPtrLock<RZMenu> menu(new ProbeMenu(&destroyed));
    for (unsigned row = 1; row <= 3; ++row) {
      RowData& record = store.GetRow(row);
      record.object = menu->AddItem(-1).Get();
      // The client is set as a table would set it, so that clearing can be seen to drop it along
      // with the object.
      record.object.SetClient(&table);
    }
  }
  EXPECT_EQ(destroyed, 0);  // only the rows keep the menu's items, and they their menu

  store.ClearRows();
  // One menu stands behind all three items, so it goes only once the last of the three rows has
  // let go.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(store.GetLength(), 5u);
  for (unsigned row = 0; row < 5; ++row) {
    EXPECT_TRUE(store.GetRow(row).IsEmptyRow()) << row;
    EXPECT_EQ(store.GetRow(row).object.Get(), nullptr) << row;
    EXPECT_EQ(store.GetRow(row).object.GetClient(), nullptr) << row;
  }
}

TEST_F(RowStoreTest, ResettingARowLetsGoOfItsObject) {
  int destroyed = 0;
  RZRowStore store;
  // The temporary lock holds the menu until the end of the statement; by then the row's own lock
  // has taken over, so the menu survives.
  store.GetRow(1).object = AFXPtrLock<RZMenu>(new ProbeMenu(&destroyed)).Get();
  EXPECT_EQ(destroyed, 0);
  EXPECT_EQ(store.ResetRow(1), 1);
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
