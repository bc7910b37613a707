#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole suite.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh" "$root/build"
jobs="$(nproc 2>/dev/null || echo 2)"
cd "$root/build"
exec ctest --output-on-failure -j "$jobs" "$@"
