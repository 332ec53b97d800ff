// The day snapshot stream: what the writer puts down the reader gives back, and the reader
// stops quietly at every truncation and at hostile sizes, giving only the whole records
// before them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/rtc/RTCCoding.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"
#include "menu/RZSharedMemFile.h"
#include "plan/RZDaySnapshotReader.h"
#include "plan/RZDaySnapshotWriter.h"
#include "plan/RZShownDays.h"
#include "tests/plan/PlanTableSupport.h"

namespace {

std::vector<std::uint8_t> BytesOf(AFXGlobalHandle block) {
  // The pointer is good only while the block is locked, so the bytes are copied before Unlock. The
  // copy spans the whole block, including the unused tail.
  const std::uint8_t* bytes = AFXGlobalMemory::Lock(block);
  std::vector<std::uint8_t> copy(bytes, bytes + AFXGlobalMemory::Size(block));
  AFXGlobalMemory::Unlock(block);
  return copy;
}

std::vector<std::uint8_t> Header(std::int32_t size, std::int32_t position) {
  // A record header is eight bytes, the size and then the position. The casts keep the bit
  // pattern, so a size of -1 becomes four bytes of 0xFF.
  RZBytes bytes;
  RTCAppendFixed<std::uint32_t>(bytes, static_cast<std::uint32_t>(size));
  RTCAppendFixed<std::uint32_t>(bytes, static_cast<std::uint32_t>(position));
  return bytes;
}

using DaySnapshotTest = PlanTableTest;

TEST_F(DaySnapshotTest, WrittenDaysReadBackInTheirOrder) {
  // The middle day is empty on purpose: it must still give a record of its own, and its bytes
  // cannot be empty, because the writer refuses an empty image.
  ShowPlan({{{1, {"Pain"}}}, {}, {{6, {"Soupe", "Pain"}}}});
  RZSharedMemFile file;
  // Writing the days backwards shows that a record's position comes from the day and not from its
  // place in the stream: record 0 has position 2.
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(2), file).ok());
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(1), file).ok());
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(0), file).ok());
  const AFXGlobalBlock block = file.Detach();
  EXPECT_EQ(AFXGlobalMemory::Size(block.Get()) % RZSharedMemFile::kGrowBytes, 0u) << "the block grows by whole steps";
  RZDaySnapshotReader reader(block.Get());
  const std::vector<RZDayRecord> records = reader.ReadAll();
  EXPECT_EQ(reader.GetStop(), RZDaySnapshotReader::Stop::kEnd) << "the zero tail of the block ends the stream";
  ASSERT_EQ(records.size(), 3u);
  for (unsigned i = 0; i < 3; ++i) {
    EXPECT_EQ(records[i].position, static_cast<std::int32_t>(2 - i));
    EXPECT_EQ(records[i].data, RZDaySnapshotWriter::DayBytes(*plan_->GetDay(2 - i)));
  }
}

TEST_F(DaySnapshotTest, EveryTruncationGivesTheWholeRecordsBeforeIt) {
  ShowPlan({{{1, {"Pain"}}}, {{6, {"Soupe"}}}});
  RZSharedMemFile file;
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(0), file).ok());
  const std::size_t firstEnd = file.GetLength();
  ASSERT_TRUE(RZDaySnapshotWriter::Write(*plan_->GetDay(1), file).ok());
  const std::size_t length = file.GetLength();
  const AFXGlobalBlock block = file.Detach();
  std::vector<std::uint8_t> bytes = BytesOf(block.Get());
  // Drops the block's unused tail, so that the cuts fall within the written records.
  bytes.resize(length);
  for (std::size_t cut = 0; cut <= length; ++cut) {
    RZDaySnapshotReader reader(std::span<const std::uint8_t>(bytes.data(), cut));
    // If the first record ended at 40 and the second at 90, cuts up to 39 would give no record, 40
    // to 89 one, and 90 both.
    const std::size_t expected = cut == length ? 2 : cut >= firstEnd ? 1 : 0;
    EXPECT_EQ(reader.ReadAll().size(), expected) << "cut at " << cut;
    // A cut between records looks like a normal end, and so does an empty stream; a cut inside a
    // header or its data must be reported as something else.
    const bool atRecordEnd = cut == 0 || cut == firstEnd || cut == length;
    EXPECT_EQ(reader.GetStop() == RZDaySnapshotReader::Stop::kEnd, atRecordEnd) << "cut at " << cut;
  }
}

TEST(DaySnapshotReaderTest, HostileSizesStopTheReading) {
  const std::vector<std::uint8_t> data = {1, 2, 3};
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    RZDaySnapshotReader::Stop stop;
  };
  // A whole record of 11 bytes, size 3 and position 7, comes first in each case, so the reader
  // must return it before it stops at the bad tail.
  std::vector<std::uint8_t> valid = Header(3, 7);
  valid.insert(valid.end(), data.begin(), data.end());
  const auto after = [&](std::vector<std::uint8_t> tail) {
    // Each call extends a fresh copy, so the cases do not pile up on one another.
    std::vector<std::uint8_t> bytes = valid;
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
  };
  // Sizes are judged against the bytes left: 4 fails because nothing follows the header, and
  // INT32_MAX must fail without overflowing an offset. A short tail of zeros is a normal end, but
  // a short tail with another value is a broken header. A size of 0 ends the stream whatever
  // position follows it.
  const Case cases[] = {
      {"negative size", after(Header(-1, 0)), RZDaySnapshotReader::Stop::kNegativeSize},
      {"most negative size", after(Header(INT32_MIN, 0)), RZDaySnapshotReader::Stop::kNegativeSize},
      {"size beyond the bytes", after(Header(4, 0)), RZDaySnapshotReader::Stop::kTruncatedData},
      {"largest size", after(Header(INT32_MAX, 0)), RZDaySnapshotReader::Stop::kTruncatedData},
      {"size without position", after({9, 0, 0, 0, 1}), RZDaySnapshotReader::Stop::kTruncatedHeader},
      {"stray bytes", after({5, 0}), RZDaySnapshotReader::Stop::kTruncatedHeader},
      {"zero tail", after({0, 0, 0}), RZDaySnapshotReader::Stop::kEnd},
      {"size 0 then more", after(Header(0, 5)), RZDaySnapshotReader::Stop::kEnd},
  };
  for (const Case& c : cases) {
    RZDaySnapshotReader reader(c.bytes);
    const std::vector<RZDayRecord> records = reader.ReadAll();
    ASSERT_EQ(records.size(), 1u) << c.name;
    EXPECT_EQ(records[0].position, 7) << c.name;
    EXPECT_EQ(records[0].data, data) << c.name;
    EXPECT_EQ(reader.GetStop(), c.stop) << c.name;
    RZDayRecord record;
    EXPECT_FALSE(reader.Next(record)) << "once stopped, stays stopped";
  }
}

TEST(DaySnapshotReaderTest, ADeadBlockReadsAsAnEmptyStream) {
  // Braces are needed here: with parentheses the line would declare a function instead of a
  // reader.
  RZDaySnapshotReader reader{AFXGlobalHandle()};
  EXPECT_TRUE(reader.ReadAll().empty());
  EXPECT_EQ(reader.GetStop(), RZDaySnapshotReader::Stop::kEnd);
}

TEST(DaySnapshotWriterTest, AnEmptyImageIsRefused) {
  RZSharedMemFile file;
  // A size of 0 marks the end of the stream, so such a record would hide those after it. The
  // refusal leaves the file untouched, without a stray header.
  EXPECT_FALSE(RZDaySnapshotWriter::WriteRecord(0, {}, file).ok());
  EXPECT_EQ(file.GetLength(), 0u);
}

TEST_F(DaySnapshotTest, TheShownDaysFollowThePlan) {
  ShowPlan({{}, {}, {}});
  RZShownDays& days = window_->days;
  // The range reaches past the last day, and just the two days that exist from index 1 on are
  // removed.
  days.Remove(1, 5);
  EXPECT_EQ(days.GetCount(), 1u);
  // Day 2 is shown again but day 1 is not, so FollowPlan has to fill a gap and restore the plan's
  // order.
  days.Insert(-1, plan_->GetDay(2).Get());
  days.FollowPlan(*plan_);
  ASSERT_EQ(days.GetCount(), 3u);
  // Compares addresses: the list must hold the plan's own day objects, not equal copies.
  for (unsigned i = 0; i < 3; ++i) EXPECT_EQ(days.Get(i).Get(), plan_->GetDay(i).Get()) << i;
  EXPECT_FALSE(days.Get(3));
  // Both ends belong to the range, so days 0 and 1 go and one of the three is left.
  plan_->RemoveDayRange(0, 1);
  days.FollowPlan(*plan_);
  EXPECT_EQ(days.GetCount(), 1u);
}

}  // namespace
