#!/usr/bin/env bash
# Builds the save-file reader's fuzz target with clang and libFuzzer, then runs it.
#   fuzz/run.sh [--short] [OUT_DIR] [-- libFuzzer options...]
# --short runs for 10 seconds (the run ./test.sh does); otherwise it runs until
# stopped. OUT_DIR (default build-fuzz/) holds the binary, the inputs it finds
# and any crash it records. Exit code 77 means clang's fuzzer runtime is
# missing and nothing was run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

short=0
if [ "${1:-}" = "--short" ]; then short=1; shift; fi
out="${root}/build-fuzz"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then out="$1"; shift; fi
if [ "${1:-}" = "--" ]; then shift; fi

cxx="${CLANGXX:-}"
if [ -z "$cxx" ]; then
  for c in clang++ clang++-14; do
    if command -v "$c" >/dev/null 2>&1; then cxx="$c"; break; fi
  done
fi
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not installed; the reader was not fuzzed" >&2
  exit 77
fi

mkdir -p "$out/found" "$out/crashes"
probe="$out/probe.cpp"
if [ ! -f "$out/.probe_ok" ]; then
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
  if ! "$cxx" -fsanitize=fuzzer "$probe" -o "$out/probe" >/dev/null 2>&1; then
    echo "fuzz: $cxx has no libFuzzer runtime (Debian: libclang-rt-14-dev); the reader was not fuzzed" >&2
    exit 77
  fi
  touch "$out/.probe_ok"
fi

sources=(
  "$root/fuzz/nrbf_reader_fuzz.cpp"
  "$root/src/startup/save/NrbfReader.cpp"
  "$root/src/startup/save/NrbfWriter.cpp"
  "$root/src/startup/save/SerializationData.cpp"
)
binary="$out/nrbf_reader_fuzz"
stale=0
[ -x "$binary" ] || stale=1
for f in "${sources[@]}" "$root"/src/startup/save/*.hpp; do
  if [ "$stale" -eq 0 ] && [ "$f" -nt "$binary" ]; then stale=1; fi
done
if [ "$stale" -eq 1 ]; then
  echo "fuzz: building $binary" >&2
  "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I "$root/src" "${sources[@]}" -o "$binary"
fi

options=(-artifact_prefix="$out/crashes/" -max_len=8192)
if [ "$short" -eq 1 ]; then
  # Each short run starts from the seeds alone, so it does the same work every time.
  rm -rf "$out/found"
  mkdir -p "$out/found"
  options+=(-max_total_time=10 -print_final_stats=1)
fi
# New inputs go to the first directory; the committed seeds stay untouched.
exec "$binary" "${options[@]}" "$@" "$out/found" "$root/fuzz/corpus"
