// The owner of a block frees it unless it was handed over, and a scoped lock unlocks its
// block when it goes. The fixture fails a test that leaves a block behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "ClipboardTestSupport.h"
#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalLock.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"

namespace {

using GlobalBlockTest = ClipboardTest;

TEST_F(GlobalBlockTest, AnOwnerFreesItsBlockWhenItGoes) {
  // Compared with a count taken beforehand, so blocks that already exist do not matter.
  const std::size_t live = AFXGlobalMemory::GetLiveBlockCount();
  AFXGlobalHandle handle;
  {
    const AFXGlobalBlock block(BlockOf("pain"));
    // A plain copy of the handle, which owns nothing and lets the test ask about the block after
    // its owner has gone.
    handle = block.Get();
    EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), live + 1);
  }
  EXPECT_FALSE(AFXGlobalMemory::IsValid(handle));
  EXPECT_EQ(AFXGlobalMemory::GetLiveBlockCount(), live);
}

// One handle travels from first to second to third. An owner that was moved from is empty, so the
// block is never freed twice; after Release no owner is left and the test must free it.
TEST_F(GlobalBlockTest, AReleasedBlockIsTheCallersAndMovingPassesTheBlockOn) {
  AFXGlobalBlock first(BlockOf("vin"));
  const AFXGlobalHandle handle = first.Get();
  AFXGlobalBlock second = std::move(first);
  EXPECT_FALSE(first);
  EXPECT_EQ(second.Get(), handle);
  AFXGlobalBlock third;
  third = std::move(second);
  EXPECT_EQ(third.Get(), handle);
  EXPECT_EQ(third.Release(), handle);
  EXPECT_FALSE(third);
  EXPECT_TRUE(AFXGlobalMemory::IsValid(handle)) << "no owner freed it";
  EXPECT_TRUE(AFXGlobalMemory::Free(handle));
}

TEST_F(GlobalBlockTest, ResettingFreesTheOldBlockAndTakesTheNewOne) {
  AFXGlobalBlock block(BlockOf("sel"));
  const AFXGlobalHandle old = block.Get();
  const AFXGlobalHandle other = BlockOf("poivre");
  block.Reset(other);
  EXPECT_FALSE(AFXGlobalMemory::IsValid(old));
  EXPECT_EQ(BytesOf(block.Get()), "poivre");
  // Freeing before comparing would leave the owner with a dead handle.
  block.Reset(other);  // the block it holds: kept
  EXPECT_EQ(BytesOf(other), "poivre");
  // Taking over an empty owner still frees the block held until then.
  block = AFXGlobalBlock();
  EXPECT_FALSE(AFXGlobalMemory::IsValid(other));
}

TEST_F(GlobalBlockTest, ACopyHoldsTheBytesThenTheZerosAskedFor) {
  const std::vector<std::uint8_t> bytes = {'m', 'e', 'n', 'u'};
  struct Case {
    std::size_t zeros;
    std::string held;
  };
  // The explicit lengths keep the zeros: made from the literal alone, the expected string would
  // stop at "menu".
  for (const Case& c : {Case{0, "menu"}, Case{1, std::string("menu\0", 5)}, Case{3, std::string("menu\0\0\0", 7)}}) {
    const AFXGlobalBlock block = AFXGlobalBlock::Copy(bytes, c.zeros);
    ASSERT_TRUE(block);
    EXPECT_EQ(BytesOf(block.Get()), c.held) << c.zeros;
  }
  const AFXGlobalBlock empty = AFXGlobalBlock::Copy({});
  ASSERT_TRUE(empty) << "an empty block is still a block";
  EXPECT_EQ(AFXGlobalMemory::Size(empty.Get()), 0u);
}

TEST_F(GlobalBlockTest, ALockHoldsTheBytesUntilItGoes) {
  const AFXGlobalBlock block(BlockOf("repas"));
  {
    const AFXGlobalLock lock(block.Get());
    ASSERT_TRUE(lock);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(lock.GetBytes()), lock.GetSize()), "repas");
    EXPECT_FALSE(AFXGlobalMemory::ReAlloc(block.Get(), 2)) << "locked, so it may not move";
  }
  // Refused because no lock is left to undo. Had the scoped lock stayed in force, this call would
  // succeed.
  EXPECT_FALSE(AFXGlobalMemory::Unlock(block.Get())) << "the lock unlocked it";
  EXPECT_TRUE(AFXGlobalMemory::ReAlloc(block.Get(), 2));
}

TEST_F(GlobalBlockTest, ALockOnNoBlockHasNoBytes) {
  AFXGlobalHandle freed = BlockOf("x");
  AFXGlobalMemory::Free(freed);
  // Null, freed and never issued: each gives a lock that tests false, so a caller needs to check
  // only the lock before using its bytes.
  for (AFXGlobalHandle handle : {AFXGlobalHandle(), freed, AFXGlobalHandle(0xDEADBEEF)}) {
    const AFXGlobalLock lock(handle);
    EXPECT_FALSE(lock);
    EXPECT_EQ(lock.GetBytes(), nullptr);
    EXPECT_EQ(lock.GetSize(), 0u);
  }
}

}  // namespace
