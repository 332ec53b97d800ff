/*
 * Exercises a file kept in a global memory block: growth in steps of 4096 bytes, order of writes,
 * reads that stop at the end, and ownership of the block. A file built without a handle grows its
 * own block and frees it on destruction, unless Detach has handed it on. A file built on a handle
 * only reads, and leaves the block to its owner. The ownership tests compare the count of live
 * blocks before and after.
 */
#include "menu/RZSharedMemFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/ui/clipboard/AFXGlobalMemory.h"

namespace {

std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  // The values run 3, 10, 17 and wrap at 256, so index 36 gives 255 and index 37 gives 6. As 7 is
  // odd, 256 neighbouring bytes all differ, which exposes small shifts.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
  return bytes;
}

std::vector<std::uint8_t> ReadAll(RZSharedMemFile& file) {
  std::vector<std::uint8_t> bytes(file.GetLength());
  file.SeekToBegin();
  // Cutting to the count really read turns a short read into a size mismatch.
  bytes.resize(file.Read(bytes.data(), bytes.size()));
  return bytes;
}

TEST(SharedMemFile, BlockGrowsInSteps) {
  struct Case {
    std::size_t written;
    std::size_t blockSize;
  };
  // A full step does not grow the block early: 4096 bytes stay in one step, 4097 take two, and
  // 10000 take three, or 12288.
  for (const Case& c : {Case{1, 4096}, Case{4096, 4096}, Case{4097, 8192}, Case{10000, 12288}}) {
    RZSharedMemFile file;
    const std::vector<std::uint8_t> bytes = Pattern(c.written);
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
    EXPECT_EQ(file.GetLength(), c.written);
    EXPECT_EQ(ReadAll(file), bytes);
    AFXGlobalBlock block = file.Detach();
    EXPECT_EQ(AFXGlobalMemory::Size(block.Get()), c.blockSize) << c.written;
    EXPECT_TRUE(AFXGlobalMemory::Free(block.Release()));
  }
}

TEST(SharedMemFile, ManySmallWritesKeepTheirOrder) {
  RZSharedMemFile file;
  const std::vector<std::uint8_t> bytes = Pattern(9000);
  for (std::size_t i = 0; i < bytes.size(); i += 7) {
    // The last write is shorter: 1285 writes of 7 cover 8995 bytes and leave 5. The writes at 4095
    // and 8190 straddle a growth step, so growing must keep what is already there.
    const std::size_t n = std::min<std::size_t>(7, bytes.size() - i);
    ASSERT_TRUE(file.Write(bytes.data() + i, n));
  }
  EXPECT_EQ(ReadAll(file), bytes);
}

TEST(SharedMemFile, DetachedBlockReadsBackThroughAReadOnlyFile) {
  const std::size_t before = AFXGlobalMemory::GetLiveBlockCount();
  const std::vector<std::uint8_t> bytes = Pattern(300);
  AFXGlobalBlock block;
  {
    RZSharedMemFile file;
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
    block = file.Detach();
    EXPECT_EQ(file.GetLength(), 0u);
  }
  ASSERT_TRUE(AFXGlobalMemory::IsValid(block.Get())) << "a detached block outlives its file";
  {
    RZSharedMemFile reader(block.Get());
    // The block does not record how much was written, so the reader reports the whole block and
    // the test reads back just the first 300 bytes.
    EXPECT_EQ(reader.GetLength(), AFXGlobalMemory::Size(block.Get()));
    std::vector<std::uint8_t> head(bytes.size());
    EXPECT_EQ(reader.Read(head.data(), head.size()), bytes.size());
    EXPECT_EQ(head, bytes);
    EXPECT_FALSE(reader.Write(bytes.data(), 1)) << "a read-only file takes no writes";
    EXPECT_FALSE(reader.Detach()) << "a read-only file gives away no block";
  }
  // The reader unlocked the block, so its owner may free it.
  EXPECT_TRUE(AFXGlobalMemory::Free(block.Release()));
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), before);
}

TEST(SharedMemFile, AFileThatKeepsItsBlockFreesIt) {
  const std::size_t before = AFXGlobalMemory::GetLiveBlockCount();
  {
    RZSharedMemFile file;
    const std::vector<std::uint8_t> bytes = Pattern(5000);
    ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
    // 5000 bytes need two growth steps but still count as one block.
    EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), before + 1);
  }
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), before);
}

TEST(SharedMemFile, NothingWrittenDetachesNoBlock) {
  RZSharedMemFile file;
  EXPECT_FALSE(file.Detach());
}

TEST(SharedMemFile, NullOrFreedBlockReadsAsEmpty) {
  // The handle keeps its old value after the free, so the reader meets a stale handle as well as a
  // null one.
  const AFXGlobalHandle freed = AFXGlobalMemory::Alloc(GMEM_MOVEABLE, 16);
  ASSERT_TRUE(AFXGlobalMemory::Free(freed));
  for (const AFXGlobalHandle block : {AFXGlobalHandle(), freed}) {
    RZSharedMemFile reader(block);
    std::uint8_t byte = 0;
    EXPECT_EQ(reader.GetLength(), 0u);
    EXPECT_EQ(reader.Read(&byte, 1), 0u);
  }
}

TEST(SharedMemFile, ReadsStopAtTheEnd) {
  RZSharedMemFile file;
  const std::vector<std::uint8_t> bytes = Pattern(10);
  ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
  file.SeekToBegin();
  std::vector<std::uint8_t> buffer(8);
  EXPECT_EQ(file.Read(buffer.data(), 8), 8u);
  // Of 10 bytes the first read takes 8, so 2 are left; they land at the front of the buffer, and
  // the next read returns 0.
  EXPECT_EQ(file.Read(buffer.data(), 8), 2u);
  EXPECT_EQ(buffer[0], bytes[8]);
  EXPECT_EQ(buffer[1], bytes[9]);
  EXPECT_EQ(file.Read(buffer.data(), 8), 0u);
}

}  // namespace
