#pragma once
// The handle of a global memory block (AFXGlobalMemory): an opaque number, never a pointer.
// A handle is checked against the live blocks at every use, so a handle whose block was
// freed, or a number that never named a block, is refused instead of being read through.
// Null (the default) names no block.
#include <cstdint>

class AFXGlobalHandle {
 public:
  constexpr AFXGlobalHandle() = default;
  // The handle carried as a number (a message parameter); the number is not trusted.
  constexpr explicit AFXGlobalHandle(std::uint64_t value) : value_(value) {}

  constexpr std::uint64_t GetValue() const { return value_; }
  constexpr bool IsNull() const { return value_ == 0; }
  constexpr explicit operator bool() const { return value_ != 0; }
  friend constexpr bool operator==(AFXGlobalHandle, AFXGlobalHandle) = default;

 private:
  std::uint64_t value_ = 0;
};
