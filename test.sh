#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole suite.
# The browser test (tools/web/) runs as well, its page built while the native
# build runs; HELIHAUL_WEB_TEST=0 leaves it out. With ctest arguments (a
# chosen part of the suite) it is left out unless HELIHAUL_WEB_TEST=1.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# ./test.sh --sanitize [CTEST FLAGS...]: the same suite under the sanitizers, in build-sanitize/.
if [ "${1:-}" = "--sanitize" ]; then
  shift
  exec "$root/tools/sanitize.sh" "$@"
fi
web="${HELIHAUL_WEB_TEST:-}"
[ -z "$web" ] && { [ $# -eq 0 ] && web=1 || web=0; }
if [ "$web" != 0 ]; then
  "$root/tools/web/test.sh" start
else
  echo "browser test: skipped (HELIHAUL_WEB_TEST=1 runs it)" >&2
fi
begun=$(date +%s)
# Mono is the peer of the save-file format; clang with its fuzzer runtime runs
# the fuzz targets; Python runs the kill harness.
if ! HELIHAUL_OPTIONAL_PACKAGES="mono-mcs mono-runtime clang libclang-rt-14-dev python3" "$root/tools/setup.sh" "$root/build"; then
  [ "$web" = 0 ] || "$root/tools/web/test.sh" stop
  exit 1
fi
built=$(date +%s)
jobs="${HELIHAUL_JOBS:-$(nproc 2>/dev/null || echo 2)}"
rc=0
# Scratch folders of the tests under the build, not in the machine's shared
# temporary folder, where two checkouts testing at once would delete each other's.
mkdir -p "$root/build/tests/tmp"
(cd "$root/build" && TMPDIR="$root/build/tests/tmp" ctest --output-on-failure -j "$jobs" "$@") || rc=$?
echo "test.sh: native set-up and build $((built - begun)) s, suite $(($(date +%s) - built)) s" >&2
if [ "$web" != 0 ]; then
  web_rc=0
  "$root/tools/web/test.sh" finish || web_rc=$?
  [ "$rc" -ne 0 ] || rc=$web_rc
fi
exit "$rc"
