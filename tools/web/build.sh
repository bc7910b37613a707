#!/usr/bin/env bash
# Builds the game for the browser: the libraries once (build-web/deps), then
# the page into build-web/. Installs emscripten when it is missing (as root).
# Usage: tools/web/build.sh [--with-scripts]
#   --with-scripts  also pack tests/scripts, for the browser test
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/build-web"
scripts=OFF
[ "${1:-}" = "--with-scripts" ] && scripts=ON
jobs="${HELIHAUL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

HELIHAUL_PACKAGES="emscripten dpkg-dev fonts-noto-core" "$root/tools/web/install.sh"

# emscripten's JavaScript tools need Debian's node modules (acorn), which a
# node from elsewhere on PATH would not look for.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"

"$root/tools/web/build-deps.sh" "$out/deps"

if [ ! -f "$out/CMakeCache.txt" ]; then
  emcmake cmake -S "$root" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DHELIHAUL_WEB_DEPS="$out/deps/prefix" -DHELIHAUL_WEB_SCRIPTS="$scripts" >&2
else
  cmake "$out" -DHELIHAUL_WEB_SCRIPTS="$scripts" >/dev/null
fi
cmake --build "$out" -j "$jobs" >&2
echo "web: the page is in $out" >&2
