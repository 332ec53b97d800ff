#pragma once
// A block's bytes locked for the lifetime of the lock (AFXGlobalMemory::Lock and Unlock).
// The lock does not own the block; a null or dead handle gives a lock without bytes.
#include <cstddef>
#include <cstdint>

#include "host/ui/clipboard/AFXGlobalMemory.h"

class AFXGlobalLock {
 public:
  explicit AFXGlobalLock(AFXGlobalHandle handle) : handle_(handle), bytes_(AFXGlobalMemory::Lock(handle)) {}
  AFXGlobalLock(const AFXGlobalLock&) = delete;
  AFXGlobalLock& operator=(const AFXGlobalLock&) = delete;
  ~AFXGlobalLock() {
    if (bytes_ != nullptr) {
      AFXGlobalMemory::Unlock(handle_);
    }
  }

  // The block's bytes, or null when the handle named no live block.
  std::uint8_t* GetBytes() const { return bytes_; }
  // The block's size; 0 without bytes.
  std::size_t GetSize() const { return bytes_ != nullptr ? AFXGlobalMemory::Size(handle_) : 0; }
  explicit operator bool() const { return bytes_ != nullptr; }

 private:
  AFXGlobalHandle handle_;
  std::uint8_t* bytes_;
};
