#include "menu/RZSharedMemFile.h"

#include <cstring>

#include "host/ui/clipboard/AFXGlobalMemory.h"

RZSharedMemFile::RZSharedMemFile(AFXGlobalHandle block) {
  readOnly_ = AFXGlobalMemory::Lock(block);
  if (readOnly_ != nullptr) {
    block_ = block;
    length_ = AFXGlobalMemory::Size(block);
  }
}

RZSharedMemFile::~RZSharedMemFile() {
  if (readOnly_ != nullptr) {
    AFXGlobalMemory::Unlock(block_);
  } else if (block_) {
    AFXGlobalMemory::Free(block_);
  }
}

std::size_t RZSharedMemFile::Read(void* buffer, std::size_t count) {
  const std::size_t available = position_ < length_ ? length_ - position_ : 0;
  const std::size_t taken = count < available ? count : available;
  if (taken == 0) {
    return 0;
  }
  if (readOnly_ != nullptr) {
    std::memcpy(buffer, readOnly_ + position_, taken);
  } else {
    const std::uint8_t* bytes = AFXGlobalMemory::Lock(block_);
    std::memcpy(buffer, bytes + position_, taken);
    AFXGlobalMemory::Unlock(block_);
  }
  position_ += taken;
  return taken;
}

bool RZSharedMemFile::Write(const void* data, std::size_t count) {
  if (readOnly_ != nullptr) {
    return false;
  }
  if (count == 0) {
    return true;
  }
  const std::size_t end = position_ + count;
  if (end < position_ || end > AFXGlobalMemory::kMaxSize) {
    return false;
  }
  const std::size_t capacity = block_ ? AFXGlobalMemory::Size(block_) : 0;
  if (end > capacity) {
    const std::size_t grown = (end + kGrowBytes - 1) / kGrowBytes * kGrowBytes;
    if (!block_) {
      block_ = AFXGlobalMemory::Alloc(GMEM_MOVEABLE | GMEM_SHARE, grown);
      if (!block_) {
        return false;
      }
    } else if (!AFXGlobalMemory::ReAlloc(block_, grown)) {
      return false;
    }
  }
  std::uint8_t* bytes = AFXGlobalMemory::Lock(block_);
  std::memcpy(bytes + position_, data, count);
  AFXGlobalMemory::Unlock(block_);
  position_ = end;
  if (end > length_) {
    length_ = end;
  }
  return true;
}

AFXGlobalHandle RZSharedMemFile::Detach() {
  if (readOnly_ != nullptr) {
    return AFXGlobalHandle();
  }
  const AFXGlobalHandle block = block_;
  block_ = AFXGlobalHandle();
  length_ = 0;
  position_ = 0;
  return block;
}
