/*
 * Replaces the program's global operator new and delete with malloc and free, and keeps the
 * largest size requested in one atomic, recorded even if malloc then fails.
 */
#include "tests/support/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gLargestAllocation{0};

}  // namespace

void* operator new(std::size_t size) {
  std::size_t largest = gLargestAllocation.load();
  // A failed exchange reloads largest, so the loop ends once another thread has stored a bigger
  // size.
  while (size > largest && !gLargestAllocation.compare_exchange_weak(largest, size)) {
  }
  // malloc(0) may return null, which would look like a failure here.
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

void ResetLargestAllocation() { gLargestAllocation = 0; }
std::size_t LargestAllocation() { return gLargestAllocation.load(); }
