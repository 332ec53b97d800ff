#pragma once
// Global memory blocks: the byte blocks that go onto the clipboard, into data sources and
// into undo snapshots. A block is named by a handle and reached only through it; its
// bytes are pointed to between Lock and Unlock. One registry for the process.
//
// Who owns a block: whoever allocated it, until it hands it over. The clipboard takes
// over a block that SetData accepts, a data source one that CacheGlobalData accepts; from
// then on only that owner frees or resizes it (Free and ReAlloc refuse), and everyone else
// may only lock it to read it. A block refused by SetData or CacheGlobalData stays the
// caller's. Code holds the blocks it owns in an AFXGlobalBlock and locks bytes with an
// AFXGlobalLock, so that neither a free nor an unlock is ever forgotten.
//
// Freeing a block that is still locked ends its handle at once (every use but Unlock is
// refused) and keeps its bytes until the last Unlock, so that no pointer handed out by
// Lock is left pointing into freed memory.
//
// The registry may be used from any thread; what is written into a locked block is for
// the threads that share it to agree on.
#include <cstddef>
#include <cstdint>

#include "host/ui/clipboard/AFXGlobalHandle.h"

// Allocation flags. Every block is zero-filled, whether GMEM_ZEROINIT is given or not, so
// that a block never shows what an earlier one held. Blocks never move while locked, so
// moveable and fixed blocks behave alike; shareable blocks are simply blocks.
constexpr unsigned GMEM_FIXED = 0x0000;
constexpr unsigned GMEM_MOVEABLE = 0x0002;
constexpr unsigned GMEM_ZEROINIT = 0x0040;
constexpr unsigned GMEM_SHARE = 0x2000;

class AFXGlobalMemory {
 public:
  // The largest block: sizes come from lengths read out of outside bytes.
  static constexpr std::size_t kMaxSize = std::size_t{1} << 30;

  // A new block of `size` zero bytes that the caller owns. Null for a flag outside
  // GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE, a size above kMaxSize, or no memory.
  static AFXGlobalHandle Alloc(unsigned flags, std::size_t size);
  // A pointer to the block's bytes (never null for a live block, even of size 0), valid
  // until the matching Unlock. Null when the handle names no live block.
  static std::uint8_t* Lock(AFXGlobalHandle handle);
  // False when the block is not locked.
  static bool Unlock(AFXGlobalHandle handle);
  // The block's size in bytes; 0 when the handle names no live block.
  static std::size_t Size(AFXGlobalHandle handle);
  // Whether the handle names a live block.
  static bool IsValid(AFXGlobalHandle handle);
  // Resizes the block, keeping its first bytes; the new ones are zero. Refused while the
  // block is locked (its bytes would move), when it is owned by the clipboard or a data
  // source, above kMaxSize, or without memory.
  static bool ReAlloc(AFXGlobalHandle handle, std::size_t size);
  // Frees a block the caller owns. Refused for a block owned by the clipboard or a data
  // source, and for a handle that names no live block.
  static bool Free(AFXGlobalHandle handle);
  // A new block, owned by the caller, holding the same bytes; null when there is none.
  static AFXGlobalHandle Duplicate(AFXGlobalHandle handle);

  // How many blocks hold memory (freed but still locked ones included): a leak check.
  static std::size_t GetLiveBlockCount();

 private:
  friend class AFXSystemClipboard;
  friend class AFXDataSource;

  // Hands a caller's block over to `owner`; refused when the handle names no live block or
  // the block already has an owner.
  static bool Adopt(AFXGlobalHandle handle, const void* owner);
  // Whether the block has been handed over (to anyone).
  static bool IsAdopted(AFXGlobalHandle handle);
  // Frees a block that `owner` adopted.
  static void FreeAdopted(AFXGlobalHandle handle, const void* owner);
};
