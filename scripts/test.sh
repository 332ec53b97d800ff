#!/usr/bin/env bash
# Builds everything (Debug, AddressSanitizer and UndefinedBehaviorSanitizer, with the
# benchmarks and the fuzz harnesses) and runs every test, seed corpora included.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="${MEALS_TEST_BUILD:-$top/build/debug}"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DMEALS_SANITIZE=ON -DMEALS_WERROR=ON -DMEALS_TESTS=ON -DMEALS_BENCH=ON -DMEALS_FUZZ=ON >/dev/null
cmake --build "$build"
# The browser stories drive chromium through playwright-core, kept in tests/browser.
if [ ! -d "$top/tests/browser/node_modules/playwright-core" ]; then
  npm ci --prefix "$top/tests/browser" --no-audit --no-fund
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/scripts/lsan.supp
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" "$@"
