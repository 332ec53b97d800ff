/*
 * Checks the value type that a property list stores: reading one kind as another, replacing a
 * value, copying and moving, loading from bytes, and equality. Conversions and equality run from
 * tables, the rest as separate tests. Much of the care goes into ownership, since a value can hold
 * a list whose entries hold further values. A copy must therefore reach all the way down, and an
 * assignment must cope with a source that lives inside its own target.
 */
#include "host/rtc/RTCPropertyData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/rtc/RTCListCodec.h"
#include "host/rtc/RTCPropertyList.h"

namespace {

constexpr RTCTag kName = RTCMakeTag("name");
constexpr RTCTag kItem = RTCMakeTag("item");

// Callers read the name back with GetText(kName) and no index, which relies on the index
// defaulting to the 0 used here.
RTCPropertyList NamedList(const std::string& name) {
  RTCPropertyList list;
  list.SetText(kName, 0, name);
  return list;
}

struct ConversionCase {
  const char* label;
  RTCPropertyData value;
  RTCDataKind kind;
  // A 7 or 0.5 in the table means that no conversion exists or the result does not fit, so the
  // getter handed back its fallback.
  std::int64_t integer;  // read with fallback 7
  double real;           // read with fallback 0.5
  std::string text;
};

void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.label; }

class PropertyDataConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(PropertyDataConversion, ReadsEachKindAsEveryOther) {
  const ConversionCase& c = GetParam();
  EXPECT_EQ(c.value.GetKind(), c.kind);
  EXPECT_EQ(c.value.GetInteger(7), c.integer);
  // NaN compares unequal even to itself, so EXPECT_EQ would fail on a correct result.
  if (std::isnan(c.real)) {
    EXPECT_TRUE(std::isnan(c.value.GetReal(0.5)));
  } else {
    EXPECT_EQ(c.value.GetReal(0.5), c.real);
  }
  EXPECT_EQ(c.value.GetText(), c.text);
  // The list and byte getters do not convert: they give null or an empty vector for other kinds.
  // The byte check works because the one kBytes case in the table is not empty.
  EXPECT_EQ(c.value.GetList() != nullptr, c.kind == RTCDataKind::kList);
  EXPECT_EQ(c.value.GetBytes().empty(), c.kind != RTCDataKind::kBytes);
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
// This is 2^63, one more than the largest 64-bit integer and exactly representable as a double.
const double kTwoTo63 = 9223372036854775808.0;

INSTANTIATE_TEST_SUITE_P(
    Table, PropertyDataConversion,
    testing::Values(
        ConversionCase{"Empty", RTCPropertyData(), RTCDataKind::kEmpty, 7, 0.5, ""},
        ConversionCase{"Integer", RTCPropertyData::Integer(42), RTCDataKind::kInteger, 42, 42.0, ""},
        ConversionCase{"NegativeInteger", RTCPropertyData::Integer(-3), RTCDataKind::kInteger, -3, -3.0, ""},
        ConversionCase{"LargestInteger", RTCPropertyData::Integer(std::numeric_limits<std::int64_t>::max()),
                       RTCDataKind::kInteger, std::numeric_limits<std::int64_t>::max(), kTwoTo63, ""},
        ConversionCase{"Real", RTCPropertyData::Real(2.9), RTCDataKind::kReal, 2, 2.9, ""},
        ConversionCase{"NegativeRealTruncatesTowardZero", RTCPropertyData::Real(-2.9), RTCDataKind::kReal, -2, -2.9,
                       ""},
        ConversionCase{"LowestRepresentableReal", RTCPropertyData::Real(-kTwoTo63), RTCDataKind::kReal,
                       std::numeric_limits<std::int64_t>::min(), -kTwoTo63, ""},
        ConversionCase{"RealJustOutOfRange", RTCPropertyData::Real(kTwoTo63), RTCDataKind::kReal, 7, kTwoTo63, ""},
        ConversionCase{"HugeReal", RTCPropertyData::Real(1e300), RTCDataKind::kReal, 7, 1e300, ""},
        ConversionCase{"InfiniteReal", RTCPropertyData::Real(-std::numeric_limits<double>::infinity()),
                       RTCDataKind::kReal, 7, -std::numeric_limits<double>::infinity(), ""},
        ConversionCase{"NaN", RTCPropertyData::Real(kNaN), RTCDataKind::kReal, 7, kNaN, ""},
        ConversionCase{"TextIsNotParsed", RTCPropertyData::Text("12"), RTCDataKind::kText, 7, 0.5, "12"},
        ConversionCase{"Bytes", RTCPropertyData::Bytes({1, 2}), RTCDataKind::kBytes, 7, 0.5, ""},
        ConversionCase{"List", RTCPropertyData::List(NamedList("x")), RTCDataKind::kList, 7, 0.5, ""}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return std::string(info.param.label); });

// Goes from list to integer, text, bytes and empty on one object. After each change of kind a
// getter for another kind is tried, to show that nothing of an earlier value can still be read.
TEST(PropertyData, SettersReplaceTheKind) {
  RTCPropertyData data = RTCPropertyData::List(NamedList("x"));
  data.SetInteger(5);
  EXPECT_EQ(data.GetKind(), RTCDataKind::kInteger);
  EXPECT_EQ(data.GetList(), nullptr);
  data.SetText("abc");
  EXPECT_EQ(data.GetKind(), RTCDataKind::kText);
  EXPECT_EQ(data.GetInteger(-1), -1);
  data.SetBytes({9});
  EXPECT_EQ(data.GetBytes(), std::vector<std::uint8_t>({9}));
  EXPECT_EQ(data.GetText(), "");
  data.SetEmpty();
  EXPECT_TRUE(data.IsEmpty());
}

TEST(PropertyData, MakeListKeepsAnExistingListAndReplacesAnythingElse) {
  RTCPropertyData data = RTCPropertyData::List(NamedList("kept"));
  // On a value that already is a list, MakeList hands back that list with its entries, so it can
  // be called repeatedly without losing data.
  EXPECT_EQ(data.MakeList().GetText(kName), "kept");
  data.SetReal(1.5);
  RTCPropertyList& fresh = data.MakeList();
  EXPECT_TRUE(fresh.IsEmpty());
  // The returned reference is the stored list itself, not a copy, so changes made through it land
  // in the value.
  EXPECT_EQ(data.GetList(), &fresh);
}

TEST(PropertyData, CopyOfAListIsIndependentOfTheOriginal) {
  RTCPropertyData original = RTCPropertyData::List(NamedList("a"));
  // Puts a list inside the list, because a copy that duplicated just the outer level would still
  // share this inner one.
  original.GetList()->Ensure(kItem, 0).MakeList().SetInteger(kItem, 0, 1);

  RTCPropertyData copy(original);
  // Copy construction is tested by a change two levels down, copy assignment by a change at the
  // top. The original must keep 1 and "a" through both.
  copy.GetList()->Find(kItem, 0)->GetList()->SetInteger(kItem, 0, 2);
  RTCPropertyData assigned;
  assigned = original;
  assigned.GetList()->SetText(kName, 0, "b");

  EXPECT_EQ(original.GetList()->Find(kItem, 0)->GetList()->GetInteger(kItem, 0), 1);
  EXPECT_EQ(original.GetList()->GetText(kName), "a");
  EXPECT_EQ(copy.GetList()->Find(kItem, 0)->GetList()->GetInteger(kItem, 0), 2);
  EXPECT_EQ(assigned.GetList()->GetText(kName), "b");
}

TEST(PropertyData, MovingLeavesTheSourceEmpty) {
  RTCPropertyData source = RTCPropertyData::List(NamedList("a"));
  RTCPropertyData moved(std::move(source));
  // The standard library generally promises no particular state for a moved-from object, but this
  // type promises an empty one. The emptied source is then assigned to again, so it must remain
  // usable.
  EXPECT_TRUE(source.IsEmpty());
  EXPECT_EQ(moved.GetList()->GetText(kName), "a");
  source = std::move(moved);
  EXPECT_TRUE(moved.IsEmpty());
  EXPECT_EQ(source.GetList()->GetText(kName), "a");
}

TEST(PropertyData, AssigningAValueFromInsideItsOwnListWorks) {
  RTCPropertyData copied = RTCPropertyData::List(NamedList("outer"));
  copied.GetList()->Set(kItem, 0, RTCPropertyData::Text("inner"));
  // The right-hand side is owned by the list that the assignment replaces. Releasing the old list
  // before taking the new value would destroy the source halfway.
  copied = *copied.GetList()->Find(kItem, 0);
  EXPECT_EQ(copied.GetText(), "inner");

  RTCPropertyData moved = RTCPropertyData::List(NamedList("outer"));
  moved.GetList()->Set(kItem, 0, RTCPropertyData::List(NamedList("inner")));
  // The same hazard for a move: the inner list has to be taken out before its owner goes away.
  moved = std::move(*moved.GetList()->Find(kItem, 0));
  EXPECT_EQ(moved.GetList()->GetText(kName), "inner");
}

TEST(PropertyData, SetFromBytesReadsEachByteFormat) {
  // The text holds a character outside ASCII, so the bytes must pass through unaltered.
  const std::string text = "Pâtes";
  const std::vector<std::uint8_t> textBytes(text.begin(), text.end());
  RTCPropertyData data;
  ASSERT_TRUE(data.SetFromBytes(kANSIFormat, textBytes).ok());
  EXPECT_EQ(data.GetText(), text);

  ASSERT_TRUE(data.SetFromBytes(kRTCBytesFormat, textBytes).ok());
  EXPECT_EQ(data.GetBytes(), textBytes);

  // Unlike import into a list, this decodes the bytes and stores the result as a list value, not
  // as bytes.
  ASSERT_TRUE(data.SetFromBytes(kRTCListClipboardFormat, RTCEncodeList(NamedList("l"))).ok());
  ASSERT_NE(data.GetList(), nullptr);
  EXPECT_EQ(*data.GetList(), NamedList("l"));
}

TEST(PropertyData, SetFromBadBytesOrAnotherFormatKeepsTheValue) {
  RTCPropertyData data = RTCPropertyData::Integer(3);
  std::vector<std::uint8_t> broken = RTCEncodeList(NamedList("l"));
  // The encoding is 26 bytes long and ends with the single letter of the text. Without it the text
  // length still says 1 but no byte follows, which gives the "runs past the end" message.
  broken.pop_back();

  const RTCStatus badList = data.SetFromBytes(kRTCListClipboardFormat, broken);
  EXPECT_FALSE(badList.ok());
  EXPECT_NE(badList.message().find("runs past the end"), std::string::npos) << badList.message();

  const RTCStatus otherFormat = data.SetFromBytes(kRTCRealFormat, broken);
  EXPECT_FALSE(otherFormat.ok());
  EXPECT_NE(otherFormat.message().find("'real'"), std::string::npos) << otherFormat.message();

  // Neither a failed decode nor an unsupported format may disturb the old value. This differs from
  // decoding into a list, which leaves the target empty on failure.
  EXPECT_EQ(data, RTCPropertyData::Integer(3));
}

struct EqualityCase {
  const char* label;
  RTCPropertyData a;
  RTCPropertyData b;
  bool equal;
};

void PrintTo(const EqualityCase& c, std::ostream* out) { *out << c.label; }

class PropertyDataEquality : public testing::TestWithParam<EqualityCase> {};

TEST_P(PropertyDataEquality, ComparesKindAndValueDeeply) {
  const EqualityCase& c = GetParam();
  EXPECT_EQ(c.a == c.b, c.equal);
  // Compares in the opposite order too, since equality must be symmetric.
  EXPECT_EQ(c.b == c.a, c.equal);
}

RTCPropertyData Nested(std::int64_t deepValue) {
  RTCPropertyList inner;
  // The number sits two lists down, so Nested(5) and Nested(6) can be told apart only by a
  // comparison that descends through both.
  inner.SetInteger(kItem, 3, deepValue);
  RTCPropertyList outer;
  outer.Set(kItem, 0, RTCPropertyData::List(inner));
  return RTCPropertyData::List(outer);
}

// Kind counts before value: integer 1 differs from real 1, and text "a" from the byte 'a'. NaN
// equals NaN here, unlike with ==, so that a list holding NaN equals its own copy.
INSTANTIATE_TEST_SUITE_P(
    Table, PropertyDataEquality,
    testing::Values(EqualityCase{"EmptyEqualsEmpty", RTCPropertyData(), RTCPropertyData(), true},
                    EqualityCase{"EmptyIsNotZero", RTCPropertyData(), RTCPropertyData::Integer(0), false},
                    EqualityCase{"IntegerIsNotTheSameReal", RTCPropertyData::Integer(1), RTCPropertyData::Real(1),
                                 false},
                    EqualityCase{"SameReal", RTCPropertyData::Real(0.25), RTCPropertyData::Real(0.25), true},
                    EqualityCase{"NaNEqualsNaN", RTCPropertyData::Real(kNaN), RTCPropertyData::Real(kNaN), true},
                    EqualityCase{"TextIsNotBytes", RTCPropertyData::Text("a"), RTCPropertyData::Bytes({'a'}), false},
                    EqualityCase{"DifferentText", RTCPropertyData::Text("a"), RTCPropertyData::Text("b"), false},
                    EqualityCase{"SameNestedLists", Nested(5), Nested(5), true},
                    EqualityCase{"NestedListsDifferingDeepDown", Nested(5), Nested(6), false}),
    [](const testing::TestParamInfo<EqualityCase>& info) { return std::string(info.param.label); });

}  // namespace
