/*
 * Checks the life of a memory block that is reached through a handle: allocated, locked to get at
 * its bytes, unlocked, resized and freed. Locks are counted, and they govern the rest: a locked
 * block cannot be resized, and freeing it ends the handle at once but keeps the bytes until the
 * last unlock. Operations refuse by returning false, null or 0, so the tests call them with bad
 * input directly. Each test frees what it allocates, because the fixture checks that no block is
 * left.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ClipboardTestSupport.h"
#include "host/ui/clipboard/AFXGlobalMemory.h"

namespace {

using GlobalMemoryTest = ClipboardTest;

TEST_F(GlobalMemoryTest, BlocksHaveTheAskedSizeAndOnlyZeroBytes) {
  // A block freed with bytes in it first, so that a reused allocation would show them.
  const AFXGlobalHandle dirty = AFXGlobalMemory::Alloc(GMEM_MOVEABLE, 4096);
  std::memset(AFXGlobalMemory::Lock(dirty), 0xAA, 4096);
  AFXGlobalMemory::Unlock(dirty);
  AFXGlobalMemory::Free(dirty);

  // Zeroed bytes are expected with and without GMEM_ZEROINIT, so callers may rely on them whatever
  // flags they pass.
  const std::vector<unsigned> flagSets = {GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, GMEM_MOVEABLE, GMEM_FIXED,
                                          GMEM_SHARE};
  for (unsigned flags : flagSets) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{4096}}) {
      SCOPED_TRACE(testing::Message() << "flags " << flags << ", size " << size);
      const AFXGlobalHandle handle = AFXGlobalMemory::Alloc(flags, size);
      ASSERT_TRUE(handle);
      EXPECT_EQ(AFXGlobalMemory::Size(handle), size);
      const std::uint8_t* bytes = AFXGlobalMemory::Lock(handle);
      // Holds for size 0 as well: an empty block still locks to an address, so null can only mean
      // a refusal.
      ASSERT_NE(bytes, nullptr);
      EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + size), std::vector<std::uint8_t>(size, 0));
      EXPECT_TRUE(AFXGlobalMemory::Unlock(handle));
      EXPECT_TRUE(AFXGlobalMemory::Free(handle));
    }
  }
}

TEST_F(GlobalMemoryTest, UnknownFlagsAndOversizedBlocksAreRefused) {
  EXPECT_FALSE(AFXGlobalMemory::Alloc(GMEM_MOVEABLE | 0x0100, 16));  // discardable
  // One byte past the limit, the smallest size that has to be refused.
  EXPECT_FALSE(AFXGlobalMemory::Alloc(GMEM_MOVEABLE, AFXGlobalMemory::kMaxSize + 1));
  const AFXGlobalHandle handle = AFXGlobalMemory::Alloc(GMEM_MOVEABLE, 16);
  EXPECT_FALSE(AFXGlobalMemory::ReAlloc(handle, AFXGlobalMemory::kMaxSize + 1));
  // The refused resize left the block as it was, with its handle and size.
  EXPECT_EQ(AFXGlobalMemory::Size(handle), 16u);
  AFXGlobalMemory::Free(handle);
}

TEST_F(GlobalMemoryTest, HandlesThatNameNoLiveBlockAreRefusedByEveryOperation) {
  const AFXGlobalHandle freed = BlockOf("gone");
  ASSERT_TRUE(AFXGlobalMemory::Free(freed));
  int local = 0;
  struct Case {
    const char* name;
    AFXGlobalHandle handle;
  };
  // The four ways a handle can be wrong. A real address is among them because a handle is a number
  // to be looked up, not a pointer to follow.
  const std::vector<Case> cases = {
      {"Null", AFXGlobalHandle()},
      {"Freed", freed},
      {"NeverIssued", AFXGlobalHandle(UINT64_MAX)},
      {"AnAddress", AFXGlobalHandle(reinterpret_cast<std::uintptr_t>(&local))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(AFXGlobalMemory::IsValid(c.handle));
    EXPECT_EQ(AFXGlobalMemory::Lock(c.handle), nullptr);
    EXPECT_FALSE(AFXGlobalMemory::Unlock(c.handle));
    // Size answers 0 for a bad handle and for an empty block alike; IsValid tells the two apart.
    EXPECT_EQ(AFXGlobalMemory::Size(c.handle), 0u);
    EXPECT_FALSE(AFXGlobalMemory::ReAlloc(c.handle, 8));
    EXPECT_FALSE(AFXGlobalMemory::Free(c.handle));
    EXPECT_FALSE(AFXGlobalMemory::Duplicate(c.handle));
  }
  // A freed handle is never given out again.
  const AFXGlobalHandle next = BlockOf("new");
  EXPECT_NE(next, freed);
  EXPECT_FALSE(AFXGlobalMemory::IsValid(freed));
  AFXGlobalMemory::Free(next);
}

// "jour" has 4 bytes, so growing to 4100 must add 4096 zeros, and shrinking to 2 leaves "jo".
// Resizing to 0 does not free: the same handle names an empty block that still has to be freed.
TEST_F(GlobalMemoryTest, GrowingAndShrinkingKeepTheFirstBytesAndZeroTheNewOnes) {
  const AFXGlobalHandle handle = BlockOf("jour");
  ASSERT_TRUE(AFXGlobalMemory::ReAlloc(handle, 4 + 4096));  // one growth step of a memory file
  EXPECT_EQ(BytesOf(handle), "jour" + std::string(4096, '\0'));
  ASSERT_TRUE(AFXGlobalMemory::ReAlloc(handle, 2));
  EXPECT_EQ(BytesOf(handle), "jo");
  ASSERT_TRUE(AFXGlobalMemory::ReAlloc(handle, 0));
  EXPECT_EQ(BytesOf(handle), "");
  EXPECT_TRUE(AFXGlobalMemory::Free(handle));
}

// Two locks are in force when Free is called. From then on the handle is good only for Unlock: the
// first leaves one lock and the bytes, the second lets the bytes go, and a third finds nothing.
// The bytes may be read through either pointer only up to that second unlock.
TEST_F(GlobalMemoryTest, ALockedBlockNeitherMovesNorLosesItsBytesBeforeTheLastUnlock) {
  const AFXGlobalHandle handle = BlockOf("repas");
  const std::uint8_t* first = AFXGlobalMemory::Lock(handle);
  const std::uint8_t* second = AFXGlobalMemory::Lock(handle);
  EXPECT_EQ(first, second);
  EXPECT_FALSE(AFXGlobalMemory::ReAlloc(handle, 4096));
  EXPECT_TRUE(AFXGlobalMemory::Free(handle));
  // The handle has ended, the bytes are still there for the locks in force.
  EXPECT_FALSE(AFXGlobalMemory::IsValid(handle));
  EXPECT_EQ(AFXGlobalMemory::Lock(handle), nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(first), 5), "repas");
  EXPECT_TRUE(AFXGlobalMemory::Unlock(handle));
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(second), 5), "repas");
  EXPECT_TRUE(AFXGlobalMemory::Unlock(handle));
  EXPECT_FALSE(AFXGlobalMemory::Unlock(handle));  // now gone (the fixture checks nothing is left)
}

TEST_F(GlobalMemoryTest, UnlockingABlockThatIsNotLockedIsRefused) {
  const AFXGlobalHandle handle = BlockOf("x");
  EXPECT_FALSE(AFXGlobalMemory::Unlock(handle));
  AFXGlobalMemory::Lock(handle);
  EXPECT_TRUE(AFXGlobalMemory::Unlock(handle));
  // The count stops at zero, so an extra unlock cannot cancel a lock taken later.
  EXPECT_FALSE(AFXGlobalMemory::Unlock(handle));
  EXPECT_TRUE(AFXGlobalMemory::ReAlloc(handle, 3));  // unlocked again, so it may move
  AFXGlobalMemory::Free(handle);
}

TEST_F(GlobalMemoryTest, ADuplicateIsAnIndependentBlockOfTheSameBytes) {
  const AFXGlobalHandle original = BlockOf("menu");
  const AFXGlobalHandle copy = AFXGlobalMemory::Duplicate(original);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, original);
  EXPECT_EQ(BytesOf(copy), "menu");
  // Changing the original and then freeing it must both leave the copy alone, which shows that the
  // two share no bytes.
  AFXGlobalMemory::Lock(original)[0] = 'M';
  AFXGlobalMemory::Unlock(original);
  EXPECT_EQ(BytesOf(copy), "menu");
  AFXGlobalMemory::Free(original);
  EXPECT_EQ(BytesOf(copy), "menu");
  AFXGlobalMemory::Free(copy);
}

}  // namespace
