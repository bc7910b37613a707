#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/, runs the whole suite there,
# then a few headless games of the sanitized binary. Any report fails it.
#   tools/sanitize.sh [CTEST FLAGS...]      (./test.sh --sanitize does the same)
# HELIHAUL_SANITIZE_BUILD=DIR builds in DIR instead.
# The fuzz runs are left out: their targets are always built with both
# sanitizers. So are the kill storms: they check the save files, not memory,
# and under the sanitizers a level takes six times as long to win.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HELIHAUL_SANITIZE_BUILD:-$root/build-sanitize}"  # another folder, for a second checkout's runs
jobs="${HELIHAUL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Set before the build: the test discovery runs the test programs too. The
# slow unwinder sees through libraries built without frame pointers, which
# the leak suppressions need to name the library function that leaked.
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:fast_unwind_on_malloc=0"
export LSAN_OPTIONS="suppressions=$root/tools/sanitize/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

HELIHAUL_OPTIONAL_PACKAGES="mono-mcs mono-runtime" \
  HELIHAUL_CMAKE_ARGS="-DHELIHAUL_SANITIZE=ON -DHELIHAUL_BENCH=OFF" "$root/tools/setup.sh" "$build"

echo "sanitize: the suite" >&2
# Scratch folders under the build, as ./test.sh keeps them.
mkdir -p "$build/tests/tmp"
export TMPDIR="$build/tests/tmp"
(cd "$build" && ctest --output-on-failure -j "$jobs" -E '_fuzz_short$|^kill_storm' "$@")

# Games a player would play, end to end, each in a folder of its own.
runs="$(mktemp -d "${TMPDIR:-/tmp}/helihaul-sanitize-XXXXXX")"
trap 'rm -rf "$runs"' EXIT
game() {
  local name="$1"
  shift
  echo "sanitize: game $name" >&2
  if ! (cd "$runs" && "$build/helihaul" --headless --size 320x180 --data-dir "$runs/$name" "$@" \
        --report "$runs/$name.json" 2>"$runs/$name.err"); then
    cat "$runs/$name.err" >&2
    echo "sanitize: game $name failed" >&2
    return 1
  fi
  if grep -q "Sanitizer\|runtime error:" "$runs/$name.err"; then
    cat "$runs/$name.err" >&2
    return 1
  fi
}
scripts="$root/tests/scripts"
game first-start --script "$scripts/menu_first_start.script"
game options --script "$scripts/options_panel.txt"
game level0-win --level 0 --script "$scripts/level0_win.script"
"$build/helihaul" save import "$scripts/garage_buy.save.json" --data-dir "$runs/garage" 2>/dev/null
game garage --today 100 --script "$scripts/garage_buy.script"  # the day the record last paid its reward
game level57 --level 57 --seconds 5 --screenshot "$runs/level57.png"
game back-to-menu --level 7 --script "$scripts/game_back_to_menu.txt"
echo "sanitize: clean" >&2
