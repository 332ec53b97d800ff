/*
 * Keeps global memory blocks as heap arrays in one table, keyed by the number inside the handle.
 * Calls that take a handle look it up again under the table's mutex, so a stale number is refused
 * rather than followed. A lock count postpones the release of bytes still in use, and an owner
 * pointer decides who may resize or free a block: Free and ReAlloc serve blocks without an owner,
 * FreeAdopted those whose owner matches. The helpers that take a Registry expect the mutex to be
 * held already.
 */
#include "host/ui/clipboard/AFXGlobalMemory.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>

namespace {

// Flags are only checked, not stored; blocks start zeroed with or without GMEM_ZEROINIT.
constexpr unsigned kKnownFlags = GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_SHARE;

struct Block {
  std::unique_ptr<std::uint8_t[]> bytes;
  std::size_t size = 0;
  unsigned locks = 0;
  const void* owner = nullptr;  // null: the caller's
  bool freed = false;           // the handle has ended; the bytes wait for the last Unlock
};

struct Registry {
  std::mutex mutex;
  std::unordered_map<std::uint64_t, Block> blocks;
  // Starts at 1, so the null handle's 0 never matches a block.
  std::uint64_t next = 1;  // handles are never reused
};

// Never destroyed: the clipboard and data sources still hold blocks when the process ends.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

// At least one byte, so that even an empty block has an address to lock; all zero.
std::unique_ptr<std::uint8_t[]> NewBytes(std::size_t size) {
  // The trailing parentheses zero the array, and nothrow turns a failed allocation into null,
  // which callers check.
  return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[std::max<std::size_t>(size, 1)]());
}

Block* FindLive(Registry& registry, AFXGlobalHandle handle) {
  const auto it = registry.blocks.find(handle.GetValue());
  return it == registry.blocks.end() || it->second.freed ? nullptr : &it->second;
}

AFXGlobalHandle AddBlock(Registry& registry, std::unique_ptr<std::uint8_t[]> bytes, std::size_t size) {
  const std::uint64_t value = registry.next++;
  Block& block = registry.blocks[value];
  block.bytes = std::move(bytes);
  block.size = size;
  return AFXGlobalHandle(value);
}

// Ends a live block's handle; its bytes go now, or with the last Unlock.
void EndBlock(Registry& registry, AFXGlobalHandle handle, Block& block) {
  // After this the Block reference may be gone, so callers must not touch it again.
  if (block.locks > 0) {
    block.freed = true;
  } else {
    registry.blocks.erase(handle.GetValue());
  }
}

}  // namespace

AFXGlobalHandle AFXGlobalMemory::Alloc(unsigned flags, std::size_t size) {
  if ((flags & ~kKnownFlags) != 0 || size > kMaxSize) {
    return {};
  }
  // Allocated before the mutex is taken, so zeroing a large block does not hold up other threads.
  std::unique_ptr<std::uint8_t[]> bytes = NewBytes(size);
  if (bytes == nullptr) {
    return {};
  }
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  return AddBlock(registry, std::move(bytes), size);
}

std::uint8_t* AFXGlobalMemory::Lock(AFXGlobalHandle handle) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  Block* block = FindLive(registry, handle);
  if (block == nullptr) {
    return nullptr;
  }
  ++block->locks;
  // The pointer stays good after the mutex is released: while locks is above 0, ReAlloc refuses
  // and freeing only marks the block.
  return block->bytes.get();
}

bool AFXGlobalMemory::Unlock(AFXGlobalHandle handle) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  // Does not use FindLive, because a freed block must still accept its outstanding unlocks. Locked
  // twice and then freed, it goes from 2 to 1 and stays, then from 1 to 0 and is erased.
  const auto it = registry.blocks.find(handle.GetValue());
  if (it == registry.blocks.end() || it->second.locks == 0) {
    return false;
  }
  if (--it->second.locks == 0 && it->second.freed) {
    registry.blocks.erase(it);
  }
  return true;
}

std::size_t AFXGlobalMemory::Size(AFXGlobalHandle handle) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  const Block* block = FindLive(registry, handle);
  return block == nullptr ? 0 : block->size;
}

bool AFXGlobalMemory::IsValid(AFXGlobalHandle handle) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  return FindLive(registry, handle) != nullptr;
}

bool AFXGlobalMemory::ReAlloc(AFXGlobalHandle handle, std::size_t size) {
  if (size > kMaxSize) {
    return false;
  }
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  Block* block = FindLive(registry, handle);
  if (block == nullptr || block->locks > 0 || block->owner != nullptr) {
    return false;
  }
  std::unique_ptr<std::uint8_t[]> bytes = NewBytes(size);
  if (bytes == nullptr) {
    return false;
  }
  // Growing 4 bytes to 10 copies 4 and leaves 6 zero; shrinking 10 to 4 copies the first 4. The
  // handle stays the same.
  std::memcpy(bytes.get(), block->bytes.get(), std::min(size, block->size));
  block->bytes = std::move(bytes);
  block->size = size;
  return true;
}

bool AFXGlobalMemory::Free(AFXGlobalHandle handle) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  Block* block = FindLive(registry, handle);
  if (block == nullptr || block->owner != nullptr) {
    return false;
  }
  EndBlock(registry, handle, *block);
  return true;
}

AFXGlobalHandle AFXGlobalMemory::Duplicate(AFXGlobalHandle handle) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  // An adopted or locked block may be copied too; the copy starts unlocked and without an owner.
  const Block* block = FindLive(registry, handle);
  if (block == nullptr) {
    return {};
  }
  std::unique_ptr<std::uint8_t[]> bytes = NewBytes(block->size);
  if (bytes == nullptr) {
    return {};
  }
  std::memcpy(bytes.get(), block->bytes.get(), block->size);
  return AddBlock(registry, std::move(bytes), block->size);
}

std::size_t AFXGlobalMemory::GetLiveBlockCount() {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  return registry.blocks.size();
}

bool AFXGlobalMemory::Adopt(AFXGlobalHandle handle, const void* owner) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  Block* block = FindLive(registry, handle);
  // A block has one owner at a time: even the current owner cannot adopt it again.
  if (block == nullptr || block->owner != nullptr) {
    return false;
  }
  block->owner = owner;
  return true;
}

bool AFXGlobalMemory::IsAdopted(AFXGlobalHandle handle) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  const Block* block = FindLive(registry, handle);
  return block != nullptr && block->owner != nullptr;
}

void AFXGlobalMemory::FreeAdopted(AFXGlobalHandle handle, const void* owner) {
  Registry& registry = TheRegistry();
  const std::lock_guard<std::mutex> guard(registry.mutex);
  Block* block = FindLive(registry, handle);
  // A null or ended handle, or another owner's block, is ignored without a report.
  if (block != nullptr && block->owner == owner) {
    EndBlock(registry, handle, *block);
  }
}
