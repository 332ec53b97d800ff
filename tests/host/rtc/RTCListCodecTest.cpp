/*
 * Checks the byte form of property lists: what the encoder writes, what the decoder accepts or
 * refuses, and how export and import build on both. Well-formed input comes from lists built by
 * Chain and EveryKind, while malformed input is assembled field by field, so that one field can be
 * wrong and the rest still fit the layout. Where a failure must leave the target empty, the target
 * starts out holding entries, since an empty result would otherwise prove nothing. Most of the
 * refusals sit in two tables, which also look for a piece of the error message.
 */
#include "host/rtc/RTCListCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "host/rtc/RTCCoding.h"
#include "tests/support/AllocationWatch.h"

namespace {

constexpr RTCTag kItem = RTCMakeTag("item");
constexpr RTCTag kName = RTCMakeTag("name");
using Bytes = std::vector<std::uint8_t>;

// Yields the first 8 bytes, magic and version, so the entry count that callers append next stands
// at offset 8.
Bytes Header(std::uint32_t version = 1) {
  Bytes bytes = {'R', 'T', 'C', 'L'};
  RTCAppendFixed<std::uint32_t>(bytes, version);
  return bytes;
}

// Writes the 9 bytes that start an entry. After an 8-byte header and a 4-byte count, the payload
// of the first entry therefore begins at offset 21, the offset the hostile table expects in
// messages. The cast keeps the bits of a negative index: -1 becomes FF FF FF FF.
void PutEntryHead(Bytes& bytes, RTCTag tag, std::int32_t index, std::uint8_t kind) {
  RTCAppendFixed<std::uint32_t>(bytes, tag);
  RTCAppendFixed<std::uint32_t>(bytes, static_cast<std::uint32_t>(index));
  bytes.push_back(kind);
}

// A list of `depth` levels: each level holds one list, the deepest an integer.
RTCPropertyList Chain(int depth) {
  RTCPropertyList top;
  RTCPropertyList* level = &top;
  // Counting starts at 1 because the top list is itself a level: Chain(3) nests two lists and
  // stores the integer 3 in the innermost.
  for (int i = 1; i < depth; ++i) {
    level = &level->Ensure(kItem, 0).MakeList();
  }
  level->SetInteger(kName, 0, depth);
  return top;
}

// Every kind, extreme numbers and keys, nested three levels deep.
RTCPropertyList EveryKind() {
  RTCPropertyList inner;
  // Empty entry, empty text, empty bytes and empty list must stay four different values after
  // decoding, although none of them has any content.
  inner.Ensure(kName, 0);
  inner.SetText(kName, 1, "");
  inner.Set(kName, 2, RTCPropertyData::Bytes({}));
  inner.Ensure(kName, 3).MakeList();
  RTCPropertyList middle;
  middle.Set(kItem, 0, RTCPropertyData::List(inner));
  // Negative zero and NaN are the two reals for which a plain == says too much or too little.
  middle.SetReal(kItem, 1, -0.0);
  middle.SetReal(kItem, 2, std::numeric_limits<double>::quiet_NaN());
  RTCPropertyList list;
  list.SetInteger(kItem, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int64_t>::min());
  list.SetInteger(kItem, -1, -1);
  list.SetInteger(kItem, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int64_t>::max());
  list.SetReal(kName, 0, 1.0 / 3.0);
  list.SetReal(kName, 1, std::numeric_limits<double>::infinity());
  list.SetText(kName, 2, "Crème brûlée, 6 parts");
  list.Set(kName, 3, RTCPropertyData::Bytes({0, 0xFF, 0x80, 0}));
  list.Set(kName, 4, RTCPropertyData::List(middle));
  list.Ensure(0xFFFFFFFF, 0);
  return list;
}

// Relies on list equality treating NaN as equal to NaN, because EveryKind holds one. Encoding the
// decoded list again must also give identical bytes, which catches differences that the equality
// might overlook.
TEST(ListCodec, RoundTripOfEveryKindGivesAnEqualList) {
  const RTCPropertyList list = EveryKind();
  const Bytes bytes = RTCEncodeList(list);
  RTCPropertyList decoded;
  const RTCStatus status = RTCDecodeList(bytes, decoded);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(decoded, list);
  // Ordinary comparison takes -0.0 and 0.0 as equal, so the sign bit is read separately.
  EXPECT_TRUE(std::signbit(decoded.Find(kName, 4)->GetList()->GetReal(kItem, 1)));
  EXPECT_EQ(RTCEncodeList(decoded), bytes);
}

TEST(ListCodec, LayoutIsLittleEndianWithMagicVersionAndKeyOrderedEntries) {
  const RTCTag abcd = RTCMakeTag("abcd");
  RTCPropertyList inner;
  inner.Ensure(RTCMakeTag("x"), 0);
  RTCPropertyList list;
  // Numbers are stored lowest byte first, so the tag "abcd", 0x61626364, appears as 64 63 62 61.
  // The index -1 sorts before 0, which means that keys are ordered by signed index even though the
  // index bytes FF FF FF FF would be the largest unsigned value. The integer -2 takes 8 bytes,
  // starting with FE.
  list.SetInteger(abcd, -1, -2);
  list.SetText(abcd, 0, "hi");
  list.SetReal(abcd, 1, 1.0);
  list.Set(abcd, 2, RTCPropertyData::Bytes({0xAA}));
  // "abce" differs from "abcd" in its last letter, the lowest byte of the tag, and so follows it.
  // The nested list repeats the count and entries but carries no magic or version. Its tag "x" is
  // filled up with trailing spaces to 0x78202020, which puts the spaces first in the bytes.
  list.Set(RTCMakeTag("abce"), 0, RTCPropertyData::List(inner));
  const Bytes expected = {
      'R', 'T', 'C', 'L', 1, 0, 0, 0,  // magic, version
      5, 0, 0, 0,                      // entry count
      0x64, 0x63, 0x62, 0x61, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
      0x64, 0x63, 0x62, 0x61, 0, 0, 0, 0, 3, 2, 0, 0, 0, 'h', 'i',
      0x64, 0x63, 0x62, 0x61, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F,
      0x64, 0x63, 0x62, 0x61, 2, 0, 0, 0, 4, 1, 0, 0, 0, 0xAA,
      0x65, 0x63, 0x62, 0x61, 0, 0, 0, 0, 5, 1, 0, 0, 0,  // nested list, one entry:
      0x20, 0x20, 0x20, 0x78, 0, 0, 0, 0, 0,              // "x", empty
  };
  EXPECT_EQ(RTCEncodeList(list), expected);
}

TEST(ListCodec, EncodeAppendsToWhatIsAlreadyThere) {
  Bytes out = {7, 7};
  RTCEncodeList(EveryKind(), out);
  const Bytes alone = RTCEncodeList(EveryKind());
  // This has to be an ASSERT: the next line skips two bytes and would be meaningless if the sizes
  // did not agree.
  ASSERT_EQ(out.size(), alone.size() + 2);
  EXPECT_EQ(Bytes(out.begin() + 2, out.end()), alone);
}

TEST(ListCodec, EveryTruncationIsRefusedAndLeavesTheListEmpty) {
  const Bytes bytes = RTCEncodeList(EveryKind());
  // Stops one short of the full size, because the complete encoding is valid. Length 0 is
  // included.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    // A fresh, filled target for each prefix shows that the failed decode itself emptied it.
    RTCPropertyList out = Chain(2);
    const RTCStatus status = RTCDecodeList(std::span(bytes.data(), length), out);
    EXPECT_FALSE(status.ok()) << "prefix of " << length << " bytes";
    EXPECT_FALSE(status.message().empty()) << "prefix of " << length << " bytes";
    EXPECT_TRUE(out.IsEmpty()) << "prefix of " << length << " bytes";
  }
}

struct HostileCase {
  const char* label;
  Bytes bytes;
  const char* message;  // a part of the error message
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of a raw dump
// of the struct.
void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.label; }

Bytes WithTail(Bytes bytes, const Bytes& tail) {
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

// The count of 1 and the entry head are well formed, so a refusal comes from the kind or the
// payload under test.
Bytes OneEntry(std::uint8_t kind, const Bytes& payload) {
  Bytes bytes = Header();
  RTCAppendFixed<std::uint32_t>(bytes, 1);
  PutEntryHead(bytes, kItem, 0, kind);
  return WithTail(bytes, payload);
}

// Empty entries at these keys, in this order.
Bytes EmptyEntries(const std::vector<RTCKey>& keys) {
  Bytes bytes = Header();
  // The count matches the number of keys, so the decoder gets as far as comparing them.
  RTCAppendFixed<std::uint32_t>(bytes, static_cast<std::uint32_t>(keys.size()));
  for (const RTCKey& key : keys) {
    PutEntryHead(bytes, key.tag, key.index, 0);
  }
  return bytes;
}

// `levels` lists, each holding the next one, the deepest holding nothing more.
Bytes Nesting(int levels) {
  Bytes bytes = Header();
  // Each pass adds 13 bytes, a count of 1 and the head of a list entry (kind 5). Nesting(3) is two
  // such steps followed by a count of 0. Writing the bytes directly avoids building a deeply
  // nested list in memory for the 100000-level case.
  for (int i = 1; i < levels; ++i) {
    RTCAppendFixed<std::uint32_t>(bytes, 1);
    PutEntryHead(bytes, kItem, 0, 5);
  }
  RTCAppendFixed<std::uint32_t>(bytes, 0);
  return bytes;
}

// Claims 4294967295 entries but supplies 9 bytes, enough for one empty entry.
Bytes HugeCount() {
  Bytes bytes = Header();
  RTCAppendFixed<std::uint32_t>(bytes, 0xFFFFFFFF);
  PutEntryHead(bytes, kItem, 0, 0);
  return bytes;
}

class ListCodecHostile : public testing::TestWithParam<HostileCase> {};

TEST_P(ListCodecHostile, IsRefusedWithAReasonAndNoLargeAllocation) {
  const HostileCase& c = GetParam();
  RTCPropertyList out = Chain(3);
  // The reset comes after the target is built, and the reading below is taken before any
  // expectation runs, so allocations by the test itself stay out of the measurement.
  ResetLargestAllocation();
  const RTCStatus status = RTCDecodeList(c.bytes, out);
  const std::size_t largest = LargestAllocation();
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
  EXPECT_TRUE(out.IsEmpty());
  // Lengths and counts near 4 billion must be refused before memory is reserved for them.
  EXPECT_LT(largest, 1024u);
}

// Labels become test names, so they must be unique and made of letters, digits or underscores.
// Header cases carry a valid zero count, leaving the magic or version as the sole fault.
// TrailingByte expects offset 42: 8 for the header, 4 + 9 for the outer count and entry head, 4 +
// 9 for the inner ones, and 8 for the integer.
INSTANTIATE_TEST_SUITE_P(
    Table, ListCodecHostile,
    testing::Values(
        HostileCase{"Nothing", {}, "too short"},
        HostileCase{"BadMagic", WithTail({'R', 'T', 'C', 'X', 1, 0, 0, 0}, {0, 0, 0, 0}), "bad magic"},
        HostileCase{"OtherVersion", WithTail(Header(2), {0, 0, 0, 0}), "version 2"},
        HostileCase{"VersionZero", WithTail(Header(0), {0, 0, 0, 0}), "version 0"},
        HostileCase{"HugeEntryCount", HugeCount(), "entry count 4294967295 at offset 8 cannot fit"},
        HostileCase{"HugeTextLength", OneEntry(3, {0xFF, 0xFF, 0xFF, 0xFF, 'a', 'b'}), "text length 4294967295 at offset 21 runs past"},
        HostileCase{"TextOneByteShort", OneEntry(3, {3, 0, 0, 0, 'a', 'b'}), "text length 3"},
        HostileCase{"HugeBytesLength", OneEntry(4, {0xFF, 0xFF, 0xFF, 0x7F}), "bytes length 2147483647"},
        HostileCase{"HugeNestedCount", OneEntry(5, {0xFF, 0xFF, 0xFF, 0xFF}), "entry count 4294967295 at offset 21"},
        HostileCase{"UnknownKind", OneEntry(6, {}), "unknown kind 6"},
        HostileCase{"RepeatedKey", EmptyEntries({{kItem, 1}, {kItem, 1}}), "'item' 1 is repeated"},
        HostileCase{"KeysOutOfOrder", EmptyEntries({{kItem, 1}, {kItem, 0}}), "'item' 0 is out of key order"},
        HostileCase{"NegativeIndexAfterPositive", EmptyEntries({{kItem, 0}, {kItem, -1}}), "out of key order"},
        HostileCase{"TagsOutOfOrder", EmptyEntries({{kName, 0}, {kItem, 0}}), "'item' 0 is out of key order"},
        HostileCase{"UnprintableTagShownInHex", EmptyEntries({{kItem, 0}, {1, 0}}),
                    "entry 0x00000001 0 is out of key order"},
        HostileCase{"NestedOneLevelTooDeep", Nesting(kRTCMaxListDepth + 1), "nested deeper than 32"},
        HostileCase{"NestedFarTooDeep", Nesting(100000), "nested deeper than 32"},
        HostileCase{"TrailingByte", WithTail(RTCEncodeList(Chain(2)), {0}), "trailing data after the list at offset 42, length 1"},
        HostileCase{"TwoListsInARow", WithTail(RTCEncodeList(Chain(1)), RTCEncodeList(Chain(1))),
                    "trailing data"}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.label); });

// The limit is inclusive: 32 levels decode, both as hand-written bytes and as encoder output,
// while the table above refuses 33.
TEST(ListCodec, NestingUpToTheLimitIsAccepted) {
  RTCPropertyList out;
  ASSERT_TRUE(RTCDecodeList(Nesting(kRTCMaxListDepth), out).ok());
  const RTCPropertyList deepest = Chain(kRTCMaxListDepth);
  const RTCStatus status = RTCDecodeList(RTCEncodeList(deepest), out);
  ASSERT_TRUE(status.ok()) << status.message();
  EXPECT_EQ(out, deepest);
}

TEST(ListCodec, DecodingBytesHeldInsideTheTargetListWorks) {
  RTCPropertyList list;
  list.Set(kItem, 0, RTCPropertyData::Bytes(RTCEncodeList(EveryKind())));
  // The input comes out of the very list that is decoded into, so the decoder must finish reading
  // before it replaces the target's contents.
  ASSERT_TRUE(RTCDecodeList(list.Find(kItem, 0)->GetBytes(), list).ok());
  EXPECT_EQ(list, EveryKind());
}

TEST(ListCodec, ExportAndImportInBothListFormats) {
  const RTCPropertyList list = EveryKind();
  for (RTCTag format : {kRTCListFormat, kRTCListClipboardFormat}) {
    RTCPropertyData data;
    ASSERT_TRUE(RTCExportList(list, format, data).ok()) << RTCTagText(format);
    // One format carries the list itself, the other its encoded bytes; import must give back the
    // same list from either.
    EXPECT_EQ(data.GetKind(), format == kRTCListFormat ? RTCDataKind::kList : RTCDataKind::kBytes);
    RTCPropertyList imported = Chain(2);
    ASSERT_TRUE(RTCImportList(data, format, imported).ok()) << RTCTagText(format);
    EXPECT_EQ(imported, list) << RTCTagText(format);
  }
}

TEST(ListCodec, ExportRefusesOtherFormatsAndListsTooDeepForTheReader) {
  // The integer is a marker: after both refusals it must still be there, so export may not touch
  // its output on failure.
  RTCPropertyData data = RTCPropertyData::Integer(1);
  const RTCStatus text = RTCExportList(EveryKind(), kANSIFormat, data);
  EXPECT_FALSE(text.ok());
  EXPECT_NE(text.message().find("'TEXT'"), std::string::npos) << text.message();

  const RTCStatus deep = RTCExportList(Chain(kRTCMaxListDepth + 1), kRTCListClipboardFormat, data);
  EXPECT_FALSE(deep.ok());
  EXPECT_NE(deep.message().find("33 levels"), std::string::npos) << deep.message();
  EXPECT_EQ(data, RTCPropertyData::Integer(1));
}

TEST(ListCodec, TheWriterChecksWhatTheReaderChecksAtTheDepthAListWillStandAt) {
  const RTCPropertyList deepest = Chain(kRTCMaxListDepth);
  EXPECT_TRUE(RTCCheckByteForm(deepest).ok()) << "as deep as the reader takes";
  // The second argument is the level at which the list will stand. A 32-level list placed at level
  // 2 reaches level 33, one too many, while 31 levels at level 2 end exactly at 32.
  const RTCStatus nested = RTCCheckByteForm(deepest, 2);
  EXPECT_FALSE(nested.ok()) << "one level further down it would not read back";
  EXPECT_NE(nested.message().find("33 levels"), std::string::npos) << nested.message();
  EXPECT_TRUE(RTCCheckByteForm(Chain(kRTCMaxListDepth - 1), 2).ok());

  std::vector<std::uint8_t> out{7};
  EXPECT_FALSE(RTCEncodeCheckedList(Chain(kRTCMaxListDepth + 1), out).ok());
  EXPECT_EQ(out, std::vector<std::uint8_t>{7}) << "nothing is written that would not read back";
  ASSERT_TRUE(RTCEncodeCheckedList(deepest, out).ok());
  RTCPropertyList read;
  // The checked encoder appends as well, so the 7 already in the buffer is skipped before
  // decoding.
  EXPECT_TRUE(RTCDecodeList(std::span(out).subspan(1), read).ok());
  EXPECT_EQ(read, deepest);
}

struct ImportCase {
  const char* label;
  RTCPropertyData data;
  RTCTag format;
  const char* message;
};

void PrintTo(const ImportCase& c, std::ostream* out) { *out << c.label; }

class ListImportRefused : public testing::TestWithParam<ImportCase> {};

TEST_P(ListImportRefused, LeavesTheListEmpty) {
  const ImportCase& c = GetParam();
  RTCPropertyList out = Chain(2);
  const RTCStatus status = RTCImportList(c.data, c.format, out);
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(c.message), std::string::npos) << status.message();
  EXPECT_TRUE(out.IsEmpty());
}

// The first two cases swap the data kinds, giving bytes to the list format and a list to the byte
// format. The third passes the kind check and fails in the decoder, whose message must come
// through.
INSTANTIATE_TEST_SUITE_P(
    Table, ListImportRefused,
    testing::Values(ImportCase{"ListFormatWithoutAList", RTCPropertyData::Bytes(RTCEncodeList(Chain(1))),
                               kRTCListFormat, "holds no list"},
                    ImportCase{"ByteFormatWithoutBytes", RTCPropertyData::List(Chain(1)), kRTCListClipboardFormat,
                               "holds no bytes"},
                    ImportCase{"ByteFormatWithBadBytes", RTCPropertyData::Bytes({1, 2, 3}), kRTCListClipboardFormat,
                               "too short"},
                    ImportCase{"AnotherFormat", RTCPropertyData::Text("x"), kANSIFormat, "'TEXT'"}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.label); });

}  // namespace
