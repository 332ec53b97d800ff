/*
 * Fills a new block from given bytes through a temporary lock, and swaps the block an owner holds.
 */
#include "host/ui/clipboard/AFXGlobalBlock.h"

#include <algorithm>

#include "host/ui/clipboard/AFXGlobalLock.h"

AFXGlobalBlock AFXGlobalBlock::Copy(std::span<const std::uint8_t> bytes, std::size_t zeros) {
  AFXGlobalBlock block = Alloc(GMEM_MOVEABLE | GMEM_SHARE, bytes.size() + zeros);
  const AFXGlobalLock lock(block.Get());
  if (!lock) {
    return AFXGlobalBlock();
  }
  std::copy(bytes.begin(), bytes.end(), lock.GetBytes());  // the zeros are there already
  return block;
}

void AFXGlobalBlock::Reset(AFXGlobalHandle handle) {
  const AFXGlobalHandle old = std::exchange(handle_, handle);
  // Resetting to the handle already held must not free it.
  if (old && old != handle) {
    AFXGlobalMemory::Free(old);
  }
}
