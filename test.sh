#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# ./test.sh --sanitize [CTEST FLAGS...]: the same suite under the sanitizers, in build-sanitize/.
if [ "${1:-}" = "--sanitize" ]; then
  shift
  exec "$root/tools/sanitize.sh" "$@"
fi
# Mono is the peer of the save-file format; clang with its fuzzer runtime runs
# the fuzz targets; Python runs the kill harness.
HELIHAUL_OPTIONAL_PACKAGES="mono-mcs mono-runtime clang libclang-rt-14-dev python3" "$root/tools/setup.sh" "$root/build"
jobs="${HELIHAUL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
cd "$root/build"
# Scratch folders of the tests under the build, not in the machine's shared
# temporary folder, where two checkouts testing at once would delete each other's.
mkdir -p "$root/build/tests/tmp"
export TMPDIR="$root/build/tests/tmp"
exec ctest --output-on-failure -j "$jobs" "$@"
