#pragma once
// The largest single allocation through operator new of this program (libraries included)
// since the last reset: outside input that claims a huge size must not turn into an allocation.
#include <cstddef>

void ResetLargestAllocation();
std::size_t LargestAllocation();
