#!/usr/bin/env bash
# Installs the Debian packages that building and testing Meals need, when some are missing.
set -euo pipefail
packages=(cmake ninja-build clang libclang-rt-14-dev g++ libsqlite3-dev sqlite3
          libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libjpeg-dev
          pkg-config nlohmann-json3-dev libgumbo-dev libical-dev libcairo2-dev poppler-utils
          libboost-dev libfreetype-dev libharfbuzz-dev fonts-dejavu-core chromium)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The browser tests run on node and npm; any node of version 18 or later will do.
command -v npm >/dev/null || missing+=(nodejs npm)
[ ${#missing[@]} -eq 0 ] && exit 0
echo "installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q "${missing[@]}"
