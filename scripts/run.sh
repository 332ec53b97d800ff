#!/usr/bin/env bash
# Builds Meals if needed and runs the program `meals` with the given arguments; with none,
# `meals serve`, which serves Meals to a browser.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
build="$top/build/release"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DMEALS_TESTS=OFF -DMEALS_BENCH=OFF -DMEALS_FUZZ=OFF >/dev/null
fi
cmake --build "$build" --target meals meals_plugin >/dev/null
[ $# -eq 0 ] && set -- serve
exec "$build/bin/meals" "$@"
