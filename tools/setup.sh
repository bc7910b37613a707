#!/usr/bin/env bash
# Shared set-up of ./run.sh and ./test.sh: make sure the Debian packages are
# there, configure once, build. Everything it says goes to standard error, so
# that the game's standard output stays clean for tools.
# Usage: tools/setup.sh BUILD_DIR [TARGET...]
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="$1"
shift

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-dejavu-core
)
# Packages that only widen what the tests can check (the peer of the save-file
# format, the fuzzer's compiler); without them those tests report skipped.
optional=()
if [ -n "${HELIHAUL_OPTIONAL_PACKAGES:-}" ]; then
  read -r -a optional <<<"$HELIHAUL_OPTIONAL_PACKAGES"
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
missing_optional=()
for p in "${optional[@]}"; do
  installed "$p" || missing_optional+=("$p")
done
apt_updated=0

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "setup: installing ${missing[*]}" >&2
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >&2
    apt_updated=1
    apt-get install -y -q --no-install-recommends "${missing[@]}" >&2
  else
    echo "setup: missing Debian packages; run this, then try again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
fi

if [ ${#missing_optional[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    echo "setup: installing ${missing_optional[*]} (optional)" >&2
    export DEBIAN_FRONTEND=noninteractive
    [ "$apt_updated" -eq 1 ] || apt-get update -q >&2 || true
    apt-get install -y -q "${missing_optional[@]}" >&2 ||
      echo "setup: could not install ${missing_optional[*]}; the tests that need them will be skipped" >&2
  else
    echo "setup: optional packages missing (their tests will be skipped): ${missing_optional[*]}" >&2
  fi
fi

jobs="${HELIHAUL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
# HELIHAUL_CMAKE_ARGS: more settings for a new build folder (the sanitizer build's flags).
extra_cmake=()
if [ -n "${HELIHAUL_CMAKE_ARGS:-}" ]; then read -r -a extra_cmake <<<"$HELIHAUL_CMAKE_ARGS"; fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra_cmake[@]}" >&2
fi
if [ $# -gt 0 ]; then
  targets=()
  for t in "$@"; do targets+=(--target "$t"); done
  cmake --build "$build_dir" -j "$jobs" "${targets[@]}" >&2
else
  cmake --build "$build_dir" -j "$jobs" >&2
fi
