#pragma once
// What a harness requires of the code it feeds: a broken requirement stops the run where
// libFuzzer (or the replay of the seeds) sees it.
#include <cstdlib>

inline void Require(bool condition) {
  if (!condition) {
    std::abort();
  }
}
