// A list decoded from bytes reads its entries from them only when used. Whatever is done to
// it, it must behave and encode exactly like the same list built in memory.
#include "host/rtc/RTCListBody.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "host/rtc/RTCListCodec.h"
#include "host/rtc/RTCPropertyList.h"

namespace {

// The same tags serve at several levels. In a menu, kNote is the title at the top, the list of
// tags inside an item, and the entries of that inner list.
constexpr RTCTag kItem = RTCMakeTag("item");
constexpr RTCTag kName = RTCMakeTag("name");
constexpr RTCTag kNote = RTCMakeTag("note");
using Bytes = std::vector<std::uint8_t>;

// A menu: a title, then items, each a list with a name, an amount and a list of tags.
RTCPropertyList Menu(int itemCount) {
  RTCPropertyList menu;
  for (int i = 0; i < itemCount; ++i) {
    // Item 2, for example, gets the name "ingrédient 2", the real 1.0, the bytes {2, 0} and a
    // nested list holding the integer 2 and an empty entry.
    RTCPropertyList& item = menu.Ensure(kItem, i).MakeList();
    item.SetText(kName, 0, "ingrédient " + std::to_string(i));
    item.SetReal(kName, 1, 0.5 * i);
    item.Set(kName, 2, RTCPropertyData::Bytes({static_cast<std::uint8_t>(i), 0}));
    RTCPropertyList& tags = item.Ensure(kNote, 0).MakeList();
    tags.SetInteger(kNote, 0, i);
    // Ensure without a value leaves an entry that exists but is empty. It has to survive encoding
    // as such and not vanish.
    tags.Ensure(kNote, 1);
  }
  menu.SetText(kNote, 0, "Menu de la semaine");
  return menu;
}

// Sends the list through its bytes and back. A failed decode is reported as a test failure, but
// the function still returns whatever the list then holds.
RTCPropertyList Decoded(const RTCPropertyList& list) {
  RTCPropertyList decoded;
  const RTCStatus status = RTCDecodeList(RTCEncodeList(list), decoded);
  EXPECT_TRUE(status.ok()) << status.message();
  return decoded;
}

// The entry must exist and hold a list, since neither pointer is checked. The reference points
// into the menu, so changes through it change the menu.
RTCPropertyList& ItemOf(RTCPropertyList& menu, std::int32_t index) { return *menu.Find(kItem, index)->GetList(); }

struct EditCase {
  const char* label;
  std::function<void(RTCPropertyList&)> edit;
};

// GoogleTest finds this by overload lookup and prints the label, where it would otherwise dump the
// bytes of the struct.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.label; }

class DecodedListEdit : public testing::TestWithParam<EditCase> {};

TEST_P(DecodedListEdit, EncodesLikeTheSameEditOfTheListBuiltInMemory) {
  RTCPropertyList built = Menu(4);
  // Decoded before the edit, so that both lists start equal and then go through the same edit
  // separately.
  RTCPropertyList decoded = Decoded(built);
  GetParam().edit(built);
  GetParam().edit(decoded);
  // Encoding comes before the comparison, while entries the edit did not use may still be unread.
  // Comparing first could read them and hide a mistake in how the two kinds are written together.
  EXPECT_EQ(RTCEncodeList(decoded), RTCEncodeList(built));
  EXPECT_EQ(decoded, built);
  EXPECT_EQ(Decoded(decoded), built);
}

// The labels become test names, so they have to be unique and made of letters, digits or
// underscores. In the cases that copy or move an item over its own menu, the source lies inside
// the destination: its content must be secured before the old entries are dropped.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodedListEdit,
    testing::Values(
        EditCase{"NoEdit", [](RTCPropertyList&) {}},
        EditCase{"SetATopEntry", [](RTCPropertyList& l) { l.SetText(kNote, 0, "Menu du jour"); }},
        EditCase{"AddATopEntry", [](RTCPropertyList& l) { l.SetInteger(kNote, 7, -3); }},
        EditCase{"RemoveATopEntry", [](RTCPropertyList& l) { l.Remove(kNote, 0); }},
        EditCase{"InsertAnItem", [](RTCPropertyList& l) { l.InsertEmpty(kItem, 1).MakeList().SetText(kName, 0, "sel"); }},
        EditCase{"RemoveItems", [](RTCPropertyList& l) { l.RemoveRange(kItem, 1, 2); }},
        EditCase{"ClearTheList", [](RTCPropertyList& l) { l.Clear(); }},
        EditCase{"SetAnItemThroughFind", [](RTCPropertyList& l) { ItemOf(l, 2).SetText(kName, 0, "sucre"); }},
        EditCase{"SetAnItemThroughMakeList",
                 [](RTCPropertyList& l) { l.Ensure(kItem, 3).MakeList().SetReal(kName, 1, 9.25); }},
        EditCase{"EditTwoLevelsDown",
                 [](RTCPropertyList& l) { ItemOf(l, 0).Find(kNote, 0)->GetList()->RemoveRange(kNote, 0, 0); }},
        EditCase{"ClearAnItem", [](RTCPropertyList& l) { ItemOf(l, 1).Clear(); }},
        EditCase{"ReplaceAnItemByAnother",
                 [](RTCPropertyList& l) { l.Set(kItem, 0, RTCPropertyData::List(ItemOf(l, 3))); }},
        EditCase{"CopyAnItemOverItsMenu",
                 [](RTCPropertyList& l) { CopyPropertyList(l, ItemOf(l, 2)); }},
        EditCase{"MoveAnItemOverItsMenu", [](RTCPropertyList& l) { l = std::move(ItemOf(l, 1)); }},
        EditCase{"ReplaceAnItemByAText", [](RTCPropertyList& l) { l.SetText(kItem, 2, "rien"); }}),
    [](const testing::TestParamInfo<EditCase>& info) { return std::string(info.param.label); });

TEST(DecodedList, ReadsEveryEntryAsBuilt) {
  const RTCPropertyList built = Menu(3);
  const RTCPropertyList decoded = Decoded(built);
  EXPECT_EQ(decoded.GetCount(kItem), 3);
  EXPECT_EQ(decoded.GetEndIndex(kItem), 3);
  EXPECT_EQ(decoded.GetText(kNote), "Menu de la semaine");
  EXPECT_FALSE(decoded.IsEmpty());
  const RTCPropertyList* item = decoded.Find(kItem, 2)->GetList();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetText(kName, 0), "ingrédient 2");
  // Item 2 holds 0.5 * 2. The value is exact in binary, so a plain comparison is enough.
  EXPECT_EQ(item->GetReal(kName, 1), 1.0);
  EXPECT_EQ(item->Find(kName, 2)->GetBytes(), Bytes({2, 0}));
  EXPECT_EQ(item->Find(kNote, 0)->GetList()->GetInteger(kNote, 0), 2);
  EXPECT_TRUE(item->Find(kNote, 0)->GetList()->Find(kNote, 1)->IsEmpty());
  EXPECT_TRUE(Decoded(RTCPropertyList()).IsEmpty());
}

TEST(DecodedList, OutlivesTheBytesItWasDecodedFrom) {
  RTCPropertyList decoded;
  {
    Bytes bytes = RTCEncodeList(Menu(2));
    ASSERT_TRUE(RTCDecodeList(bytes, decoded).ok());
    // Overwrites the bytes before the first entry is read, and the end of the block then frees
    // them. A list that still pointed at this buffer could not match the menu below.
    bytes.assign(bytes.size(), 0xEE);
  }
  EXPECT_EQ(decoded, Menu(2));
}

TEST(DecodedList, EntriesKeepTheirPlaceWhileOthersAreAdded) {
  RTCPropertyList decoded = Decoded(Menu(2));
  // Both pointers are taken before 48 more items are added, with indices 2 to 49. Adding entries
  // must not move the ones already there.
  RTCPropertyData* item = decoded.Find(kItem, 1);
  RTCPropertyList* inner = item->GetList();
  for (std::int32_t i = 2; i < 50; ++i) {
    decoded.Ensure(kItem, i).MakeList().SetInteger(kName, 0, i);
  }
  // Writes through the old pointer. The checks below then look the item up again, to show that it
  // is still the list's own entry and not a stale one.
  inner->SetText(kName, 0, "changé");
  EXPECT_EQ(decoded.Find(kItem, 1), item);
  EXPECT_EQ(ItemOf(decoded, 1).GetText(kName, 0), "changé");
}

// Each way of copying a list; all of them must leave two independent lists.
struct CopyCase {
  const char* label;
  std::function<RTCPropertyList(const RTCPropertyList&)> copy;
};

void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.label; }

class DecodedListCopy : public testing::TestWithParam<CopyCase> {};

TEST_P(DecodedListCopy, ChangingTheCopyLeavesTheOriginalAndViceVersa) {
  const Bytes bytes = RTCEncodeList(Menu(3));
  // An unread list and a partly read one hold their content differently, so each way of copying is
  // tried on both.
  for (bool readFirst : {false, true}) {
    SCOPED_TRACE(readFirst ? "original read before copying" : "original unread");
    RTCPropertyList original;
    ASSERT_TRUE(RTCDecodeList(bytes, original).ok());
    if (readFirst) {
      // Reads item 0 and leaves the other items alone, so the original is copied in a mixed state.
      EXPECT_EQ(ItemOf(original, 0).GetText(kName, 0), "ingrédient 0");
    }
    RTCPropertyList copy = GetParam().copy(original);
    EXPECT_EQ(copy, original);

    // Changes the copy at three depths: in an item, in a list inside an item, and at the top.
    // Content shared at any of them would show in the original's bytes.
    ItemOf(copy, 0).SetText(kName, 0, "copie");
    ItemOf(copy, 1).Find(kNote, 0)->GetList()->SetInteger(kNote, 0, 100);
    copy.Remove(kNote, 0);
    EXPECT_EQ(RTCEncodeList(original), bytes);
    EXPECT_EQ(original, Menu(3));

    // Now the other direction, on an item the copy has not changed so far and might therefore
    // still share.
    ItemOf(original, 2).SetText(kName, 0, "original");
    EXPECT_EQ(ItemOf(copy, 2).GetText(kName, 0), "ingrédient 2");
    EXPECT_EQ(ItemOf(copy, 0).GetText(kName, 0), "copie");
    EXPECT_EQ(ItemOf(copy, 1).Find(kNote, 0)->GetList()->GetInteger(kNote, 0), 100);
    EXPECT_FALSE(copy.Has(kNote, 0));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecodedListCopy,
    testing::Values(CopyCase{"CopyConstructor", [](const RTCPropertyList& l) { return RTCPropertyList(l); }},
                    CopyCase{"Assignment",
                             [](const RTCPropertyList& l) {
                               // Starts with content of its own, which the assignment has to
                               // replace and not add to.
                               RTCPropertyList copy = Menu(1);
                               copy = l;
                               return copy;
                             }},
                    CopyCase{"CopyPropertyList",
                             [](const RTCPropertyList& l) {
                               // The destination is itself decoded and has five items against
                               // three in the source, so leftovers would show up as extra items.
                               RTCPropertyList copy = Decoded(Menu(5));
                               CopyPropertyList(copy, l);
                               return copy;
                             }},
                    CopyCase{"CopyOfTheData",
                             [](const RTCPropertyList& l) {
                               const RTCPropertyData data = RTCPropertyData::List(l);
                               const RTCPropertyData copy = data;
                               // Returns a copy of the inner list while both data objects are
                               // about to be destroyed, so the result must not depend on them.
                               return *copy.GetList();
                             }}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.label); });

TEST(DecodedList, MovingLeavesTheSourceEmpty) {
  RTCPropertyList source = Decoded(Menu(2));
  RTCPropertyList moved(std::move(source));
  // A moved-from list is promised to be empty, which is more than the usual valid but unspecified
  // state. It must also encode like a new list.
  EXPECT_TRUE(source.IsEmpty());
  EXPECT_EQ(RTCEncodeList(source), RTCEncodeList(RTCPropertyList()));
  EXPECT_EQ(moved, Menu(2));

  // Moves back into the emptied list, which has to be fully usable as a destination again.
  source = std::move(moved);
  EXPECT_TRUE(moved.IsEmpty());
  EXPECT_EQ(moved.GetCount(kItem), 0);
  EXPECT_EQ(source, Menu(2));
}

// A list with a real in it, as the bits of that real.
RTCPropertyList HoldingReal(std::uint64_t bits) {
  RTCPropertyList list;
  // The real sits one level down, so comparing two decoded lists has to deal with a nested list
  // too. Passing bits allows values that have no plain literal, such as 0x8000000000000000 for
  // minus zero.
  list.Ensure(kItem, 0).MakeList().SetReal(kName, 0, std::bit_cast<double>(bits));
  return list;
}

struct EqualityCase {
  const char* label;
  RTCPropertyList a;
  RTCPropertyList b;
  bool equal;
};

void PrintTo(const EqualityCase& c, std::ostream* out) { *out << c.label; }

class DecodedListEquality : public testing::TestWithParam<EqualityCase> {};

// Both sides decoded, one side decoded, and both built, read or unread: all agree.
TEST_P(DecodedListEquality, AgreesWithTheEqualityOfTheBuiltLists) {
  const EqualityCase& c = GetParam();
  // Settles first that the built lists compare as the table says. Without that, the decoded
  // comparisons below would have nothing to agree with.
  ASSERT_EQ(c.a == c.b, c.equal);
  EXPECT_EQ(Decoded(c.a) == Decoded(c.b), c.equal);
  EXPECT_EQ(Decoded(c.a) == c.b, c.equal);
  EXPECT_EQ(c.a == Decoded(c.b), c.equal);
  RTCPropertyList readA = Decoded(c.a);
  // Called for its effect: the entries are read, so the next two lines compare a read list with an
  // unread one, on either side.
  readA.GetEntries();
  EXPECT_EQ(readA == Decoded(c.b), c.equal);
  EXPECT_EQ(Decoded(c.b) == readA, c.equal);
}

RTCPropertyList MenuWithItemName(std::int32_t item, const std::string& name) {
  RTCPropertyList menu = Menu(3);
  ItemOf(menu, item).SetText(kName, 0, name);
  return menu;
}

// The zero and NaN cases differ in their bits and are still equal. Equal bytes can therefore prove
// two lists equal, but different bytes alone cannot prove them unequal.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodedListEquality,
    testing::Values(EqualityCase{"SameMenu", Menu(3), Menu(3), true},
                    EqualityCase{"EmptyLists", RTCPropertyList(), RTCPropertyList(), true},
                    EqualityCase{"OneItemMore", Menu(3), Menu(4), false},
                    EqualityCase{"ItemsDifferingInOneName", Menu(3), MenuWithItemName(1, "autre"), false},
                    EqualityCase{"ZeroEqualsMinusZero", HoldingReal(0), HoldingReal(0x8000000000000000), true},
                    EqualityCase{"NaNsWithOtherBitsAreEqual", HoldingReal(0x7FF8000000000000),
                                 HoldingReal(0xFFF8000000000001), true},
                    EqualityCase{"DifferentReals", HoldingReal(0x3FF0000000000000), HoldingReal(0), false}),
    [](const testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.label); });

// Depth `levels`: each level holds one list under kItem, the deepest an integer.
RTCPropertyList Chain(int levels) {
  RTCPropertyList top;
  RTCPropertyList* level = &top;
  // Adds levels - 1 lists below the top. Chain(1) is just the top list holding the integer 1, and
  // Chain(3) has two more lists nested in it.
  for (int i = 1; i < levels; ++i) {
    level = &level->Ensure(kItem, 0).MakeList();
  }
  level->SetInteger(kName, 0, levels);
  return top;
}

TEST(DecodedList, ExportCountsTheDepthOfNestedListsNotReadYet) {
  // The chain's second level nests 31 deep; under `levels` more it nests 31 + levels deep.
  const RTCPropertyList decoded = Decoded(Chain(kRTCMaxListDepth));
  // Reached through one Find on the top list, so the levels further down have not been used when
  // this list is copied into another.
  const RTCPropertyList& second = *decoded.Find(kItem, 0)->GetList();
  for (int levels : {1, 2}) {
    RTCPropertyList outer = Chain(levels);
    RTCPropertyList* deepest = &outer;
    // Walks down to the list without a kItem entry. The new list is hung there, so the depths of
    // the two chains add up.
    while (deepest->Has(kItem, 0)) {
      deepest = deepest->Find(kItem, 0)->GetList();
    }
    deepest->Set(kItem, 0, RTCPropertyData::List(second));
    RTCPropertyData data;
    const RTCStatus status = RTCExportList(outer, kRTCListClipboardFormat, data);
    // One level above the 31 makes 32, which is accepted and must import back equal. Two levels
    // make 33, which the export must refuse although the excess lies in lists nobody has read.
    if (levels == 1) {
      ASSERT_TRUE(status.ok()) << status.message();
      RTCPropertyList back;
      ASSERT_TRUE(RTCImportList(data, kRTCListClipboardFormat, back).ok());
      EXPECT_EQ(back, outer);
    } else {
      EXPECT_FALSE(status.ok());
      EXPECT_NE(status.message().find("33 levels"), std::string::npos) << status.message();
    }
  }
}

}  // namespace
