#!/usr/bin/env bash
# Builds Meals if needed and runs the program `meals` with the given arguments; with none,
# the program opens the person's store in the Meals window and serves it to a browser. The build's progress and errors go to
# stderr, so that stdout holds only what the program prints.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh" >&2
build="$top/build/release"
if [ ! -f "$build/build.ninja" ]; then
  echo "meals : première construction dans $build (une minute environ)" >&2
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
        -DMEALS_TESTS=OFF -DMEALS_BENCH=OFF -DMEALS_FUZZ=OFF >&2
fi
# Ninja's progress and any compiler error are shown; only its "nothing to do" is not.
cmake --build "$build" --target meals meals_plugin 2>&1 | { grep -v '^ninja: no work to do\.$' || true; } >&2
exec "$build/bin/meals" "$@"
