// Row records take the table look from the preferences, and their lock follows the shown
// object: it keeps the object alive and passes its notices on to the owning table.
#include <gtest/gtest.h>

#include <string>

#include "host/model/RZPreferences.h"
#include "table/RowData.h"
#include "tests/table/TableTestSupport.h"

namespace {

using RowDataTest = TableTest;

TEST_F(RowDataTest, ANewRowTakesTheTableLookFromThePreferences) {
  RZPreferences& prefs = RZPreferences::Instance();
  // The preferences must be set before the row is built, since its constructor reads them.
  prefs.SetFont(kPrefDisplayFont, RZFontInfo{"Display", 15, 700, true});
  prefs.SetColor(kPrefTextColor, 0x00112233);
  prefs.SetColor(kPrefBackgroundColor, 0x00445566);
  prefs.SetColor(kPrefSelectedBackColor, 0x00778899);

  const RowData row("Sel", kMenuItemRowLevel, 'I', 45000);
  EXPECT_EQ(row.font, CFont(RZFontInfo{"Display", 15, 700, true}));
  // The colour is not stored as the preference gives it: 0x00112233 becomes 0x02112233, with the
  // top byte set to 2 and the other three unchanged. The two background colours are treated alike.
  EXPECT_EQ(row.textColor, 0x02112233u);
  EXPECT_EQ(row.backColor, 0x02445566u);
  EXPECT_EQ(row.selBackColor, 0x02778899u);
  EXPECT_EQ(row.text, "Sel");
  EXPECT_STREQ(row.GetKind(), "I");
  EXPECT_EQ(row.dateOrTime, 45000);
  EXPECT_EQ(row.level, kMenuItemRowLevel);
  // Construction binds no object and no table; the owner assigns both afterwards.
  EXPECT_EQ(row.object.Get(), nullptr);
  EXPECT_EQ(row.object.GetClient(), nullptr);
}

TEST_F(RowDataTest, TheEmptyRowShowsNothing) {
  const RowData row;
  EXPECT_EQ(row.text, "");
  EXPECT_EQ(row.level, kEmptyRowLevel);
  EXPECT_TRUE(row.IsEmptyRow());
  EXPECT_STREQ(row.GetKind(), "");
  // A row built without a value has -1 here, not 0.
  EXPECT_EQ(row.dateOrTime, -1);
  EXPECT_EQ(row.object.Get(), nullptr);
}

TEST_F(RowDataTest, TheKindReadsAsAStringOfAtMostOneCharacter) {
  const struct {
    char kind;
    const char* reads;
  } cases[] = {{0, ""}, {'R', "R"}, {'I', "I"}, {'S', "S"}, {'T', "T"}};
  // GetKind returns a C string, so the contents are compared and not the pointers. Kind 0 reads as
  // "", the same as after SetKind(0).
  for (const auto& c : cases) {
    RowData row("x", kMenuItemRowLevel, c.kind);
    EXPECT_STREQ(row.GetKind(), c.reads) << "kind " << int(c.kind);
    row.SetKind(0);
    EXPECT_STREQ(row.GetKind(), "");
  }
}

TEST_F(RowDataTest, OnlyItemLevelsCountAsItemRows) {
  EXPECT_FALSE(IsItemRowLevel(kDayRowLevel));
  EXPECT_FALSE(IsItemRowLevel(kMealRowLevel));
  EXPECT_TRUE(IsItemRowLevel(kMealItemRowLevel));
  EXPECT_TRUE(IsItemRowLevel(kMenuItemRowLevel));
  EXPECT_FALSE(IsItemRowLevel(kEmptyRowLevel));
}

class RowLockTest : public RowDataTest {
 protected:
  // Leaves two observers on each item: the fixture's lock, which has no client, and the row's
  // lock, whose client is a table. The observer counts in the tests start from there.
  void SetUp() override {
    RowDataTest::SetUp();
    menu_ = new RZMenu();
    itemA_ = menu_->AddItem(-1);
    itemB_ = menu_->AddItem(-1);
    rowA_.object = itemA_.Get();
    rowA_.object.SetClient(&tableA_);
    rowB_ = RowData("Lait", kMenuItemRowLevel, 'T', 7);
    rowB_.object = itemB_.Get();
    rowB_.object.SetClient(&tableB_);
    // Set by hand to values that no preference supplied, so a copied look can be told from one
    // freshly read.
    rowB_.textColor = 0x02000011;
    rowB_.backColor = 0x02000022;
    rowB_.selBackColor = 0x02000033;
    rowB_.font = CFont("Heading", 16, 700);
  }

  AFXPtrLock<RZMenu> menu_;
  AFXPtrLock<RZMenuItem> itemA_;
  AFXPtrLock<RZMenuItem> itemB_;
  // Declared before the rows, and so destroyed after them: the rows' locks are gone before the
  // tables they notify.
  CountingObserver tableA_;
  CountingObserver tableB_;
  RowData rowA_{"Sel", kMenuItemRowLevel, 'I'};
  RowData rowB_;
};

TEST_F(RowLockTest, AssigningMovesTheLockToTheOtherRowsObject) {
  // Fatal, because the counts below make sense only from this starting point.
  ASSERT_EQ(itemA_->GetObserverCount(), 2u);
  ASSERT_EQ(itemB_->GetObserverCount(), 2u);

  rowA_ = rowB_;
  // The row's lock leaves item A, 2 to 1, and joins item B, 2 to 3. The client travels with the
  // lock, so row A now reports to table B.
  EXPECT_EQ(itemA_->GetObserverCount(), 1u);
  EXPECT_EQ(itemB_->GetObserverCount(), 3u);
  EXPECT_EQ(rowA_.object.Get(), itemB_.Get());
  EXPECT_EQ(rowA_.object.GetClient(), &tableB_);
  EXPECT_EQ(rowA_.text, "Lait");
  EXPECT_STREQ(rowA_.GetKind(), "T");
  EXPECT_EQ(rowA_.dateOrTime, 7);
  EXPECT_EQ(rowA_.level, kMenuItemRowLevel);
  EXPECT_EQ(rowA_.textColor, 0x02000011u);
  EXPECT_EQ(rowA_.backColor, 0x02000022u);
  EXPECT_EQ(rowA_.selBackColor, 0x02000033u);
  EXPECT_EQ(rowA_.font, CFont("Heading", 16, 700));

  // Both rows now pass B's notices on to the same table, and A's reach nobody.
  AFXChanged fromB;
  itemB_->Notify(fromB);
  // One notice arrives twice, once through each row's lock; the fixture's own lock on the item
  // passes nothing on.
  EXPECT_EQ(tableB_.updates, 2);
  AFXChanged fromA;
  itemA_->Notify(fromA);
  EXPECT_EQ(tableA_.updates, 0);
}

TEST_F(RowLockTest, ACopiedRowObservesTheSameObjectForTheSameTable) {
  // The copy gets a lock of its own instead of sharing the original's, which makes three observers
  // and a second update per notice.
  const RowData copy(rowB_);
  EXPECT_EQ(itemB_->GetObserverCount(), 3u);
  EXPECT_EQ(copy.object.GetClient(), &tableB_);
  EXPECT_EQ(copy.text, "Lait");
  AFXChanged notice;
  itemB_->Notify(notice);
  EXPECT_EQ(tableB_.updates, 2);
}

TEST_F(RowLockTest, AssigningARowToItselfChangesNothing) {
  RowData& same = rowA_;
  // The assignment must not let go of the object before reading it from the same row; the lock and
  // its client have to come through as they were.
  rowA_ = same;
  EXPECT_EQ(itemA_->GetObserverCount(), 2u);
  EXPECT_EQ(rowA_.object.GetClient(), &tableA_);
  EXPECT_EQ(rowA_.text, "Sel");
}

TEST_F(RowLockTest, AssigningTheEmptyRowUnbindsTheRow) {
  // The temporary's null object and null client replace the row's own, so only the fixture's lock
  // is left on the item.
  rowA_ = RowData();
  EXPECT_EQ(rowA_.object.Get(), nullptr);
  EXPECT_EQ(rowA_.object.GetClient(), nullptr);
  EXPECT_EQ(itemA_->GetObserverCount(), 1u);
  EXPECT_TRUE(rowA_.IsEmptyRow());
}

TEST_F(RowDataTest, ARowKeepsItsObjectAliveUntilItLetsGo) {
  int destroyed = 0;
  {
    // Declared outside the inner block, so that the row outlives the only direct lock on the menu.
    RowData row("Pain", kMenuItemRowLevel, 'T');
    {
      AFXPtrLock<RZMenu> menu(new ProbeMenu(&destroyed));
      row.object = menu->AddItem(-1).Get();
    }
    // The item holds its menu; only the row holds the item.
    EXPECT_EQ(destroyed, 0);
    // The one observer left is the item's hold on its menu. When the row goes, the item goes with
    // it and then the menu, which the count of 1 after the block confirms.
    EXPECT_EQ(row.object->GetParent()->GetObserverCount(), 1u);
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
