#pragma once
// The owner of a global memory block: the block is freed when its owner goes, unless it
// was handed over first with Release (to the clipboard, a data source, a caller or an undo
// command). Moving passes the ownership on; an owner is never copied.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "host/ui/clipboard/AFXGlobalMemory.h"

class AFXGlobalBlock {
 public:
  AFXGlobalBlock() = default;
  // Takes over `handle`, a block the caller owns (null: none).
  explicit AFXGlobalBlock(AFXGlobalHandle handle) : handle_(handle) {}
  // A new block of `size` zero bytes (AFXGlobalMemory::Alloc); empty when refused.
  static AFXGlobalBlock Alloc(unsigned flags, std::size_t size) {
    return AFXGlobalBlock(AFXGlobalMemory::Alloc(flags, size));
  }
  // A new block holding `bytes`, then `zeros` zero bytes (a terminator); empty when refused.
  static AFXGlobalBlock Copy(std::span<const std::uint8_t> bytes, std::size_t zeros = 0);

  AFXGlobalBlock(AFXGlobalBlock&& other) noexcept : handle_(other.Release()) {}
  AFXGlobalBlock& operator=(AFXGlobalBlock&& other) noexcept {
    Reset(other.Release());
    return *this;
  }
  AFXGlobalBlock(const AFXGlobalBlock&) = delete;
  AFXGlobalBlock& operator=(const AFXGlobalBlock&) = delete;
  ~AFXGlobalBlock() { Reset(); }

  AFXGlobalHandle Get() const { return handle_; }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // Hands the block over: the caller owns it from now on, and this owner holds none.
  [[nodiscard]] AFXGlobalHandle Release() { return std::exchange(handle_, AFXGlobalHandle()); }
  // Frees the block held and takes over `handle` (null: none).
  void Reset(AFXGlobalHandle handle = AFXGlobalHandle());

 private:
  AFXGlobalHandle handle_;
};
