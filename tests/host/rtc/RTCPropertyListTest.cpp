/*
 * Checks the ordered map from tag and index to value. Two styles of editing are kept apart: Set,
 * Ensure and Remove work on one key and move nothing, while InsertEmpty and RemoveRange renumber
 * the later entries of one tag. The table tests build a list with MakeList, edit the "item"
 * entries and compare the Dump text, which shows keys, order and values together. Entries under
 * other tags stand on both sides of "item" in key order, so an edit that spills over shows up.
 */
#include "host/rtc/RTCPropertyList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>
#include <limits>
#include <string>
#include <utility>

namespace {

constexpr RTCTag kItem = RTCMakeTag("item");
constexpr RTCTag kDay = RTCMakeTag("day");
constexpr RTCTag kName = RTCMakeTag("name");  // sorts between "day" and "item"
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// A list of texts: "day" entries 0..2 as d0..d2, "item" entries at `items` named after their
// first position, one "name" entry.
RTCPropertyList MakeList(std::vector<std::int32_t> items) {
  RTCPropertyList list;
  for (std::int32_t i = 0; i < 3; ++i) {
    list.SetText(kDay, i, "d" + std::to_string(i));
  }
  for (std::int32_t index : items) {
    // The text records the index at which the entry began, so after a shift the dump shows where
    // each entry came from: "item 2=i1" moved up by one.
    list.SetText(kItem, index, "i" + std::to_string(index));
  }
  list.SetText(kName, 0, "n");
  return list;
}

// The list in key order, one "tag index=text" per entry ("=empty" for an empty one).
std::string Dump(const RTCPropertyList& list) {
  std::string out;
  for (const auto& [key, data] : list.GetEntries()) {
    if (!out.empty()) {
      out += ' ';
    }
    // Values that are neither empty nor text show nothing after the equals sign, because GetText
    // gives "" for them. An integer at item 4 prints as "item 4=".
    out += RTCTagText(key.tag) + ' ' + std::to_string(key.index) + '=' + (data.IsEmpty() ? "empty" : data.GetText());
  }
  return out;
}

// The "day" entries sort before "item" and must come out unchanged after each insertion or
// removal.
constexpr const char* kOthers = "day 0=d0 day 1=d1 day 2=d2";

struct InsertCase {
  const char* label;
  std::vector<std::int32_t> items;
  std::int32_t at;
  std::string items_after;
};

void PrintTo(const InsertCase& c, std::ostream* out) { *out << c.label; }

class PropertyListInsert : public testing::TestWithParam<InsertCase> {};

TEST_P(PropertyListInsert, ShiftsOnlyThatTagFromTheIndexUp) {
  const InsertCase& c = GetParam();
  RTCPropertyList list = MakeList(c.items);
  RTCPropertyData& inserted = list.InsertEmpty(kItem, c.at);
  EXPECT_TRUE(inserted.IsEmpty());
  // The reference returned must be the entry stored in the list, so that a caller can fill it in
  // directly.
  EXPECT_EQ(&inserted, list.Find(kItem, c.at));
  EXPECT_EQ(Dump(list), std::string(kOthers) + " " + c.items_after + " name 0=n");
}

// Shifting goes by index, not by position: inserting at 2 into 0, 4, 6 moves 4 to 5 and 6 to 7,
// although place 2 was free. An insertion past the end creates no entries in between. At the top
// of the range 2147483647 cannot move up, so its entry is dropped and the one from 2147483646
// takes its place.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertyListInsert,
    testing::Values(InsertCase{"AtTheFront", {0, 1, 2}, 0, "item 0=empty item 1=i0 item 2=i1 item 3=i2"},
                    InsertCase{"InTheMiddle", {0, 1, 2}, 1, "item 0=i0 item 1=empty item 2=i1 item 3=i2"},
                    InsertCase{"AtTheEnd", {0, 1, 2}, 3, "item 0=i0 item 1=i1 item 2=i2 item 3=empty"},
                    InsertCase{"PastTheEnd", {0, 1}, 5, "item 0=i0 item 1=i1 item 5=empty"},
                    InsertCase{"IntoAGapMovesOnlyTheLaterOnes", {0, 4, 6}, 2,
                               "item 0=i0 item 2=empty item 5=i4 item 7=i6"},
                    InsertCase{"IntoATagWithNoEntries", {}, 0, "item 0=empty"},
                    InsertCase{"DropsAnEntryWithNoRoomAboveIt", {0, kMax - 1, kMax}, 1,
                               "item 0=i0 item 1=empty item 2147483647=i2147483646"}),
    [](const testing::TestParamInfo<InsertCase>& info) { return std::string(info.param.label); });

struct RemoveCase {
  const char* label;
  std::vector<std::int32_t> items;
  // Both ends of the range are inclusive, so first equal to last removes one position.
  std::int32_t first;
  std::int32_t last;
  std::string items_after;
};

void PrintTo(const RemoveCase& c, std::ostream* out) { *out << c.label; }

class PropertyListRemoveRange : public testing::TestWithParam<RemoveCase> {};

TEST_P(PropertyListRemoveRange, ClosesTheGapInThatTagOnly) {
  const RemoveCase& c = GetParam();
  RTCPropertyList list = MakeList(c.items);
  list.RemoveRange(kItem, c.first, c.last);
  // When nothing is left under the tag, the separating space must go as well, or the expected text
  // would contain two in a row.
  const std::string items = c.items_after.empty() ? "" : c.items_after + " ";
  EXPECT_EQ(Dump(list), std::string(kOthers) + " " + items + "name 0=n");
}

// Entries above the range move down by last - first + 1, whether or not the removed positions were
// occupied: removing 2 to 3 from 0, 5, 6 turns 5 into 3 and 6 into 4. The last two cases have
// widths beyond 32 bits signed. Removing all but the top index shifts by 4294967295, taking
// 2147483647 to -2147483648.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertyListRemoveRange,
    testing::Values(RemoveCase{"OneInTheMiddle", {0, 1, 2, 3}, 1, 1, "item 0=i0 item 1=i2 item 2=i3"},
                    RemoveCase{"ARun", {0, 1, 2, 3, 4}, 1, 3, "item 0=i0 item 1=i4"},
                    RemoveCase{"TheFirst", {0, 1, 2}, 0, 0, "item 0=i1 item 1=i2"},
                    RemoveCase{"TheLast", {0, 1, 2}, 2, 2, "item 0=i0 item 1=i1"},
                    RemoveCase{"RangeReachingPastTheEnd", {0, 1, 2}, 1, 10, "item 0=i0"},
                    RemoveCase{"EmptyPositionsStillCloseUp", {0, 5, 6}, 2, 3, "item 0=i0 item 3=i5 item 4=i6"},
                    RemoveCase{"FirstAfterLastDoesNothing", {0, 1, 2}, 2, 1, "item 0=i0 item 1=i1 item 2=i2"},
                    RemoveCase{"WholeIndexRange", {kMin, 0, kMax}, kMin, kMax, ""},
                    RemoveCase{"WidestShiftStaysInRange", {kMin, kMax}, kMin, kMax - 1, "item -2147483648=i2147483647"}),
    [](const testing::TestParamInfo<RemoveCase>& info) { return std::string(info.param.label); });

TEST(PropertyList, KeyedSetAndRemoveMoveNoOtherEntry) {
  RTCPropertyList list;
  list.SetInteger(kDay, 19000, 1);
  list.SetInteger(kDay, 19002, 2);
  list.SetInteger(kItem, 19001, 9);

  // Fills the gap between two existing days. Insertion with renumbering would push 19002 up to
  // 19003 here.
  list.SetInteger(kDay, 19001, 3);
  EXPECT_EQ(list.GetInteger(kDay, 19000), 1);
  EXPECT_EQ(list.GetInteger(kDay, 19001), 3);
  EXPECT_EQ(list.GetInteger(kDay, 19002), 2);

  // Returns whether there was an entry to remove, so the second call gives false. The gap stays
  // open and 19002 keeps its index, as it must where an index is a key and not a position.
  EXPECT_TRUE(list.Remove(kDay, 19001));
  EXPECT_FALSE(list.Remove(kDay, 19001));
  EXPECT_FALSE(list.Has(kDay, 19001));
  EXPECT_EQ(list.GetInteger(kDay, 19000), 1);
  EXPECT_EQ(list.GetInteger(kDay, 19002), 2);
  EXPECT_EQ(list.GetInteger(kItem, 19001), 9);
  EXPECT_EQ(list.GetCount(kDay), 2);
}

TEST(PropertyList, SetReplacesOnlyTheValueAtItsKey) {
  RTCPropertyList list = MakeList({0, 1});
  list.Set(kItem, 1, RTCPropertyData::Integer(4));
  EXPECT_EQ(list.GetInteger(kItem, 1), 4);
  EXPECT_EQ(list.GetText(kItem, 0), "i0");
  EXPECT_EQ(list.GetCount(kItem), 2);
}

TEST(PropertyList, EnsureCreatesAnEmptyEntryOnceAndAppendKeepsKeyOrder) {
  RTCPropertyList list;
  // Ensure gives a reference to the stored entry, and a second call for the same key must find the
  // value written through it instead of creating or clearing anything.
  RTCPropertyData& created = list.Ensure(kItem, 4);
  EXPECT_TRUE(created.IsEmpty());
  created.SetInteger(8);
  EXPECT_EQ(list.Ensure(kItem, 4).GetInteger(), 8);

  list.Append(kName, 0).SetText("appended");
  list.Append(kDay, 0).SetText("out of order");  // not above every key: still a correct Ensure
  EXPECT_EQ(Dump(list), "day 0=out of order item 4= name 0=appended");
  // Append on a key that exists returns the existing entry with its value intact.
  EXPECT_EQ(list.Append(kItem, 4).GetInteger(), 8);
}

struct EndCase {
  const char* label;
  std::vector<std::int32_t> items;
  std::int32_t end;
  std::int32_t count;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.label; }

class PropertyListEnd : public testing::TestWithParam<EndCase> {};

// End index and count differ once there are gaps: entries at 1 and 7 give an end of 8 but a count
// of 2.
TEST_P(PropertyListEnd, EndIndexIsOnePastTheHighestAndCountCountsEntries) {
  const EndCase& c = GetParam();
  const RTCPropertyList list = MakeList(c.items);
  EXPECT_EQ(list.GetEndIndex(kItem), c.end);
  EXPECT_EQ(list.GetCount(kItem), c.count);
}

// One past 2147483647 would overflow, so the end index stays at that maximum. A tag with no
// entries gives 0, yet that is no lower bound: a sole entry at the minimum index gives a negative
// end.
INSTANTIATE_TEST_SUITE_P(Table, PropertyListEnd,
                         testing::Values(EndCase{"NoEntries", {}, 0, 0}, EndCase{"Contiguous", {0, 1, 2}, 3, 3},
                                         EndCase{"WithGaps", {1, 7}, 8, 2},
                                         EndCase{"HighestPossibleIndex", {0, kMax}, kMax, 2},
                                         EndCase{"LowestPossibleIndex", {kMin}, kMin + 1, 1}),
                         [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.label); });

TEST(PropertyList, TypedGettersGiveTheFallbackWhenAbsent) {
  RTCPropertyList list;
  list.SetReal(kItem, 0, 2.5);
  list.SetInteger(kItem, 1, 6);
  EXPECT_EQ(list.GetReal(kItem, 0), 2.5);
  // The getters convert the stored value, so the real 2.5 reads as 2. The fallback is for missing
  // entries and for values that cannot be converted.
  EXPECT_EQ(list.GetInteger(kItem, 0), 2);
  EXPECT_EQ(list.GetReal(kItem, 1), 6.0);
  EXPECT_EQ(list.GetInteger(kItem, 2, -1), -1);
  EXPECT_EQ(list.GetReal(kItem, 2, 0.75), 0.75);
  EXPECT_EQ(list.GetText(kItem, 2), "");
  EXPECT_EQ(list.Find(kItem, 2), nullptr);
}

TEST(PropertyList, CopyIsDeepAndIndependent) {
  RTCPropertyList source = MakeList({0});
  source.Ensure(kItem, 1).MakeList().SetText(kName, 0, "inner");
  // Starts with entries at 5 and 6 that the source lacks, so the equality below also shows that a
  // copy replaces the old contents and does not merge with them.
  RTCPropertyList destination = MakeList({5, 6});

  CopyPropertyList(destination, source);
  EXPECT_EQ(destination, source);
  destination.Find(kItem, 1)->GetList()->SetText(kName, 0, "changed");
  destination.Remove(kItem, 0);

  EXPECT_EQ(source.Find(kItem, 1)->GetList()->GetText(kName), "inner");
  EXPECT_EQ(source.GetText(kItem, 0), "i0");
  EXPECT_FALSE(destination == source);
}

TEST(PropertyList, CopyOntoItselfChangesNothing) {
  RTCPropertyList list = MakeList({0, 1});
  list.Ensure(kItem, 2).MakeList().SetText(kName, 0, "inner");
  const RTCPropertyList before = list;
  // Clearing the destination before reading the source would lose everything here, as both are the
  // same object.
  CopyPropertyList(list, list);
  EXPECT_EQ(list, before);
}

TEST(PropertyList, ANestedListCanBeCopiedOrMovedOverItsOwner) {
  RTCPropertyList copied;
  copied.Ensure(kItem, 0).MakeList().SetText(kName, 0, "inner");
  // The source is owned by an entry of the destination, so its contents must be secured before the
  // old entries are released.
  CopyPropertyList(copied, *copied.Find(kItem, 0)->GetList());
  EXPECT_EQ(Dump(copied), "name 0=inner");

  RTCPropertyList moved;
  moved.Ensure(kItem, 0).MakeList().SetText(kName, 0, "inner");
  // Move assignment has the same overlap; afterwards the inner entries stand at the top and the
  // former outer entry is gone.
  moved = std::move(*moved.Find(kItem, 0)->GetList());
  EXPECT_EQ(Dump(moved), "name 0=inner");
}

}  // namespace
