#pragma once
// A file in global memory, for the menu snapshots that undo commands keep. A writable file
// grows its block in steps of kGrowBytes as it is written and hands the block over with
// Detach; a read-only file reads a block that someone else owns (an undo command), locked
// while the file lives, and its length is the block's size.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "host/ui/clipboard/AFXGlobalBlock.h"
#include "host/ui/clipboard/AFXGlobalHandle.h"
#include "host/ui/clipboard/AFXGlobalLock.h"

class RZSharedMemFile {
 public:
  static constexpr std::size_t kGrowBytes = 4096;

  // An empty writable file, without a block until the first write.
  RZSharedMemFile() = default;
  // A read-only file over `block`, which stays its owner's. A null or dead handle reads as
  // an empty file.
  explicit RZSharedMemFile(AFXGlobalHandle block);
  RZSharedMemFile(const RZSharedMemFile&) = delete;
  RZSharedMemFile& operator=(const RZSharedMemFile&) = delete;
  // Frees a block still owned (not detached); unlocks a read-only one.
  ~RZSharedMemFile() = default;

  // Reads up to `count` bytes from the position on; returns how many were read.
  std::size_t Read(void* buffer, std::size_t count);
  // Writes all `count` bytes at the position, or nothing: false when the file is read-only
  // or the block cannot grow.
  bool Write(const void* data, std::size_t count);
  void SeekToBegin() { position_ = 0; }
  std::size_t GetLength() const { return length_; }

  // Hands the block over to the caller and leaves the file empty; no block when nothing
  // was ever written, and for a read-only file.
  AFXGlobalBlock Detach();

 private:
  AFXGlobalBlock block_;                   // the block of a writable file
  std::optional<AFXGlobalLock> readOnly_;  // the locked block of a read-only file
  std::size_t length_ = 0;
  std::size_t position_ = 0;
};
