/*
 * Exercises RZRecordWriter and RZRecordReader, which turn tagged property lists into one run of
 * bytes and back. A record is a 20-byte header, ending in the size of the data, followed by the
 * encoded list. Next hands the records out in order until something ends the stream, and GetStop
 * then tells what it was. Well-formed streams come from the writer and malformed ones are put
 * together with Header and Concat, usually behind a good record that must still be readable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "clipboard/RZRecordReader.h"
#include "clipboard/RZRecordWriter.h"
#include "host/model/RZTags.h"
#include "host/rtc/RTCCoding.h"
#include "host/rtc/RTCListCodec.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Stop = RZRecordReader::Stop;

// Puts a menu list inside the day list, so the streams also carry nested lists. The title tells
// one record from another.
RTCPropertyList Day(const std::string& title) {
  RTCPropertyList menu;
  menu.SetText(kTitleTag, 0, title);
  menu.SetInteger(kCourseTag, 0, 4);
  RTCPropertyList day;
  day.Set(kMenuTag, 0, RTCPropertyData::List(menu));
  return day;
}

RTCPropertyList Item(const std::string& text) {
  RTCPropertyList item;
  item.SetText(kTextTag, 0, text);
  item.SetInteger(kItemTypeTag, 0, 'T');
  return item;
}

struct Written {
  RTCTag tag;
  std::int32_t sourceIndex;
  RTCPropertyList list;
};

// Reads the whole stream.
std::vector<RZRecord> ReadAll(RZRecordReader& reader) {
  // Leaves the reader at its stop, so callers can check GetStop next. Reading again takes a
  // Rewind.
  std::vector<RZRecord> records;
  RZRecord record;
  while (reader.Next(record)) {
    records.push_back(record);
  }
  return records;
}

// A header made by hand, for streams no writer would make.
Bytes Header(RTCTag tag, std::uint32_t size, std::int32_t sourceIndex = 0) {
  // Five fields of four bytes make the 20. The size is written as given and need not match any
  // data, and a negative source index keeps its bit pattern: -2 becomes 0xFFFFFFFE.
  Bytes header;
  RTCAppendFixed<std::uint32_t>(header, tag);
  RTCAppendFixed<std::uint32_t>(header, static_cast<std::uint32_t>(sourceIndex));
  RTCAppendFixed<std::uint32_t>(header, 0);
  RTCAppendFixed<std::uint32_t>(header, 0);
  RTCAppendFixed<std::uint32_t>(header, size);
  return header;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

Bytes Record(RTCTag tag, const RTCPropertyList& list, std::int32_t sourceIndex = 0) {
  // A new writer for each call, so the result is a complete stream of one record that can be
  // joined to others.
  RZRecordWriter writer;
  EXPECT_TRUE(writer.Add(tag, sourceIndex, list).ok());
  return writer.GetBytes();
}

TEST(RZRecordStream, RecordsWrittenAreReadBackInOrder) {
  // Covers the edges of the source index, -1 and the largest 32-bit value, and an empty list. Even
  // that list must encode to some bytes, since a size of 0 would end the stream.
  const std::vector<Written> written = {
      {kDayplan, 0, Day("Lundi")},
      {kMenuTag, 3, Day("Mardi")},
      {kMenuItem, -1, Item("Pain")},
      {kMealplanTag, 2147483647, RTCPropertyList()},
  };
  RZRecordWriter writer;
  for (const Written& w : written) {
    ASSERT_TRUE(writer.Add(w.tag, w.sourceIndex, w.list).ok());
  }
  EXPECT_EQ(writer.GetRecordCount(), 4);

  RZRecordReader reader(writer.GetBytes());
  const std::vector<RZRecord> records = ReadAll(reader);
  EXPECT_EQ(reader.GetStop(), Stop::kEnd);
  // The loop below indexes the records by the written count, so a shorter result has to stop the
  // test here.
  ASSERT_EQ(records.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i].tag, written[i].tag);
    EXPECT_EQ(records[i].sourceIndex, written[i].sourceIndex);
    EXPECT_EQ(records[i].list, written[i].list);
    EXPECT_EQ(Bytes(records[i].data.begin(), records[i].data.end()), RTCEncodeList(written[i].list));
  }
}

TEST(RZRecordStream, AHeaderIsTwentyLittleEndianBytesBeforeTheData) {
  const RTCPropertyList item = Item("Sel");
  const Bytes data = RTCEncodeList(item);
  const Bytes stream = Record(kMenuItem, item, -2);
  // Header and data fill the stream exactly: there is no padding and no closing mark.
  ASSERT_EQ(stream.size(), 20 + data.size());
  const std::uint32_t n = static_cast<std::uint32_t>(data.size());
  const Bytes header = {'m', 't', 'I', 'M',                   // "MItm" as a little-endian u32
                        0xFE, 0xFF, 0xFF, 0xFF,               // source index -2
                        0, 0, 0, 0, 0, 0, 0, 0,               // reserved
                        static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                        static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 24)};
  EXPECT_EQ(Bytes(stream.begin(), stream.begin() + 20), header);
  EXPECT_EQ(Bytes(stream.begin() + 20, stream.end()), data);
}

TEST(RZRecordStream, EveryTruncationGivesOnlyTheWholeRecordsBeforeIt) {
  const Bytes first = Record(kDayplan, Day("Lundi"));
  const Bytes second = Record(kDayplan, Day("Mardi"), 1);
  const Bytes stream = Concat({first, second});
  // Runs from the empty stream up to and including the full one, where both records must appear.
  for (std::size_t length = 0; length <= stream.size(); ++length) {
    SCOPED_TRACE(length);
    RZRecordReader reader(std::span<const std::uint8_t>(stream.data(), length));
    const std::vector<RZRecord> records = ReadAll(reader);
    // With records of F and S bytes, lengths 0 to F - 1 hold no whole record, F to F + S - 1 hold
    // one, and F + S holds both.
    const std::size_t whole = length >= stream.size() ? 2 : length >= first.size() ? 1 : 0;
    ASSERT_EQ(records.size(), whole);
    if (whole >= 1) {
      EXPECT_EQ(records[0].list, Day("Lundi"));
    }
    // What is left after the whole records: under a header it ends the stream, a header
    // whose data is cut short is refused.
    const std::size_t left = length - (whole == 0 ? 0 : whole == 1 ? first.size() : stream.size());
    // With 19 bytes left there is no full header and the stop is kEnd; with 20 the header is there
    // but its data is not, which is kTruncated.
    EXPECT_EQ(reader.GetStop(), left < RZRecordReader::kHeaderSize ? Stop::kEnd : Stop::kTruncated);
  }
}

TEST(RZRecordStream, HostileSizesEndTheStreamWithoutReadingPastIt) {
  const Bytes good = Record(kMenuTag, Day("Mercredi"));
  const Bytes data = RTCEncodeList(Item("Lait"));
  const std::uint32_t n = static_cast<std::uint32_t>(data.size());
  struct Case {
    const char* name;
    Bytes tail;
    Stop stop;
  };
  // Sizes beyond the remaining bytes are kTruncated; sizes that fit but do not frame exactly one
  // list are kBadData. 0xFFFFFFEC is there because adding the 20 header bytes gives 2^32, which
  // wraps to 0 in 32 bits and would slip past a bounds check done that way. 0x80000000 would turn
  // negative as a signed 32-bit number.
  const std::vector<Case> cases = {
      {"size 0 ends the stream", Concat({Header(kMenuItem, 0), data}), Stop::kEnd},
      {"size one past the end", Concat({Header(kMenuItem, n + 1), data}), Stop::kTruncated},
      {"size 2^31", Concat({Header(kMenuItem, 0x80000000u), data}), Stop::kTruncated},
      {"size 2^32 - 1", Concat({Header(kMenuItem, 0xFFFFFFFFu), data}), Stop::kTruncated},
      {"size 2^32 - 20", Concat({Header(kMenuItem, 0xFFFFFFECu), data}), Stop::kTruncated},
      {"size cutting the data short", Concat({Header(kMenuItem, n - 1), data}), Stop::kBadData},
      {"size taking the next header in", Concat({Header(kMenuItem, n + 20), data, Header(kMenuItem, 0)}),
       Stop::kBadData},
      {"data that is not a list", Concat({Header(kMenuItem, 4), Bytes{'R', 'T', 'C', 'L'}}), Stop::kBadData},
      {"a header cut short", Bytes(19, 0xFF), Stop::kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RZRecordReader reader(Concat({good, c.tail}));
    const std::vector<RZRecord> records = ReadAll(reader);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].tag, kMenuTag);
    EXPECT_EQ(reader.GetStop(), c.stop);
    // Asked after the stream has ended, and still 1: the count covers the stream from its start,
    // not from the current position.
    EXPECT_EQ(reader.CountRecords(), 1);
  }
}

TEST(RZRecordStream, AnUnknownTagEndsTheStream) {
  const Bytes data = RTCEncodeList(Item("Beurre"));
  // The data is well formed and its size is right, so the tag alone can stop the reader. The
  // header is made by hand because the writer refuses this tag.
  const Bytes unknown = Concat({Header(kRecipe, static_cast<std::uint32_t>(data.size())), data});
  const Bytes stream = Concat({Record(kMenuItem, Item("Pain")), unknown, Record(kMenuItem, Item("Sel"))});
  RZRecordReader reader(stream);
  const std::vector<RZRecord> records = ReadAll(reader);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].list, Item("Pain"));
  EXPECT_EQ(reader.GetStop(), Stop::kUnknownTag);

  RZRecordReader startsUnknown(Concat({unknown, Record(kMenuItem, Item("Sel"))}));
  // Tag 0 means that there is no first record. The good record behind the unknown one is not
  // searched for.
  EXPECT_EQ(startsUnknown.PeekFirstTag(), 0u);
  EXPECT_EQ(startsUnknown.CountRecords(), 0);
}

TEST(RZRecordStream, AnEndHeaderHidesTheRecordsAfterIt) {
  RZRecordWriter writer;
  ASSERT_TRUE(writer.Add(kMenuItem, 1, Item("Pain")).ok());
  writer.AddEnd(kMenuItem, 2);
  ASSERT_TRUE(writer.Add(kMenuItem, 3, Item("Sel")).ok());
  // The writer counts the end header and the record after it too, 1 + 1 + 1, while the reader sees
  // one record.
  EXPECT_EQ(writer.GetRecordCount(), 3);
  RZRecordReader reader(writer.GetBytes());
  EXPECT_EQ(reader.CountRecords(), 1);
  EXPECT_EQ(ReadAll(reader).size(), 1u);
  EXPECT_EQ(reader.GetStop(), Stop::kEnd);

  RZRecordWriter endOnly;
  endOnly.AddEnd(kDayplan, 0);
  EXPECT_EQ(RZRecordReader(endOnly.GetBytes()).PeekFirstTag(), 0u);
}

TEST(RZRecordStream, TheWriterRefusesWhatTheReaderWouldRefuse) {
  RZRecordWriter writer;
  EXPECT_FALSE(writer.Add(kRecipe, 0, Item("x")).ok());
  EXPECT_FALSE(writer.Add(0, 0, Item("x")).ok());
  RTCPropertyList deep;
  // Starts from one list and wraps it kRTCMaxListDepth times, which makes one level more than the
  // limit. The moved-from list is assigned again before its next use.
  for (int depth = 1; depth <= kRTCMaxListDepth; ++depth) {
    RTCPropertyList outer;
    outer.Set(kMenuTag, 0, RTCPropertyData::List(std::move(deep)));
    deep = std::move(outer);
  }
  EXPECT_FALSE(writer.Add(kMenuTag, 0, deep).ok());
  // A refused Add leaves nothing behind, neither bytes nor a count.
  EXPECT_TRUE(writer.IsEmpty());
  EXPECT_EQ(writer.GetRecordCount(), 0);
}

TEST(RZRecordStream, ReadingAgainFromTheStartGivesTheSameRecords) {
  RZRecordWriter writer;
  ASSERT_TRUE(writer.Add(kDayplan, 5, Day("Jeudi")).ok());
  ASSERT_TRUE(writer.Add(kDayplan, 6, Day("Vendredi")).ok());
  RZRecordReader reader(writer.GetBytes());
  // Peeking and counting do not move the reader: both records are still delivered by the ReadAll
  // that follows.
  EXPECT_EQ(reader.PeekFirstTag(), kDayplan);
  EXPECT_EQ(reader.CountRecords(), 2);
  const std::vector<RZRecord> once = ReadAll(reader);
  RZRecord record;
  EXPECT_FALSE(reader.Next(record)) << "an ended stream stays ended";
  reader.Rewind();
  const std::vector<RZRecord> again = ReadAll(reader);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[0].sourceIndex, once[0].sourceIndex);
  EXPECT_EQ(again[1].list, Day("Vendredi"));
}

TEST(RZRecordStream, TheReaderKeepsItsOwnCopyOfTheBytes) {
  Bytes stream = Record(kMenuItem, Item("Poivre"));
  RZRecordReader reader(stream);
  // Wipes the source after the reader was made. A reader that only pointed at it would now find
  // tag 0.
  std::fill(stream.begin(), stream.end(), 0);
  RZRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.list, Item("Poivre"));
}

TEST(RZRecordStream, AStreamTravelsInAGlobalBlock) {
  // The closing check compares with this number and not with zero, as blocks from elsewhere in the
  // process may be alive.
  const std::size_t blocksBefore = AFXGlobalMemory::GetLiveBlockCount();
  RZRecordWriter writer;
  ASSERT_TRUE(writer.Add(kDayplan, 0, Day("Samedi")).ok());
  const AFXGlobalHandle block = writer.ToGlobal();
  ASSERT_TRUE(block);
  EXPECT_EQ(AFXGlobalMemory::Size(block), writer.GetBytes().size());
  RZRecordReader reader(block);
  // The block returned by ToGlobal is the caller's to free. It can go before the first Next
  // because the reader has already copied its bytes.
  EXPECT_TRUE(AFXGlobalMemory::Free(block));
  RZRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.list, Day("Samedi"));

  RZRecordReader fromNothing{AFXGlobalHandle()};
  EXPECT_FALSE(fromNothing.Next(record));
  EXPECT_EQ(fromNothing.GetStop(), Stop::kEnd);
  // The handle is stale by now and reads as an empty stream, just like the null handle above.
  RZRecordReader fromFreed(block);
  EXPECT_EQ(fromFreed.CountRecords(), 0);
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), blocksBefore);
}

}  // namespace
