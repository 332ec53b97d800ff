/*
 * Keeps a byte stream in one global memory block, with a single position that reads and writes
 * share. Write moves that position past what it wrote, so reading it back from the same file needs
 * SeekToBegin first. While readOnly_ holds a lock, Write and Detach refuse.
 */
#include "menu/RZSharedMemFile.h"

#include <cstring>
#include <utility>

#include "host/ui/clipboard/AFXGlobalMemory.h"

RZSharedMemFile::RZSharedMemFile(AFXGlobalHandle block) {
  readOnly_.emplace(block);
  if (*readOnly_) {
    length_ = readOnly_->GetSize();
  } else {
    // With length_ still 0, Read returns before it touches a block.
    readOnly_.reset();
  }
}

std::size_t RZSharedMemFile::Read(void* buffer, std::size_t count) {
  const std::size_t available = position_ < length_ ? length_ - position_ : 0;
  const std::size_t taken = count < available ? count : available;
  if (taken == 0) {
    return 0;
  }
  if (readOnly_) {
    std::memcpy(buffer, readOnly_->GetBytes() + position_, taken);
  } else {
    const AFXGlobalLock lock(block_.Get());
    std::memcpy(buffer, lock.GetBytes() + position_, taken);
  }
  position_ += taken;
  return taken;
}

bool RZSharedMemFile::Write(const void* data, std::size_t count) {
  if (readOnly_) {
    return false;
  }
  if (count == 0) {
    return true;
  }
  const std::size_t end = position_ + count;
  // The first test catches a sum that wrapped around.
  if (end < position_ || end > AFXGlobalMemory::kMaxSize) {
    return false;
  }
  const std::size_t capacity = block_ ? AFXGlobalMemory::Size(block_.Get()) : 0;
  if (end > capacity) {
    // Rounds up to whole steps: an end of 5000 gives 8192, an end of 4096 stays 4096.
    const std::size_t grown = (end + kGrowBytes - 1) / kGrowBytes * kGrowBytes;
    if (!block_) {
      block_ = AFXGlobalBlock::Alloc(GMEM_MOVEABLE | GMEM_SHARE, grown);
      if (!block_) {
        return false;
      }
    } else if (!AFXGlobalMemory::ReAlloc(block_.Get(), grown)) {
      return false;
    }
  }
  {
    const AFXGlobalLock lock(block_.Get());
    std::memcpy(lock.GetBytes() + position_, data, count);
  }
  position_ = end;
  // Overwriting earlier bytes after SeekToBegin does not shorten the file.
  if (end > length_) {
    length_ = end;
  }
  return true;
}

AFXGlobalBlock RZSharedMemFile::Detach() {
  if (readOnly_) {
    return AFXGlobalBlock();
  }
  length_ = 0;
  position_ = 0;
  return std::move(block_);
}
