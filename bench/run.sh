#!/usr/bin/env bash
# Prints the speed and memory figures of the game, each beside the same figure
# of another build when one is given (e.g. a build of the main branch):
#
#     bench/run.sh [--against OTHER_BUILD_DIR] [--repetitions N]
#
# Builds nothing: run ./test.sh (or build the bench_level and helihaul
# targets) first. Medians of N runs (default 3); this machine may be shared,
# so compare the ratios of one run rather than figures of different runs.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
exec python3 "$root/bench/figures.py" --build "$root/build" "$@"
