#!/usr/bin/env bash
# Builds one of the fuzz targets with clang and libFuzzer, then runs it.
#   fuzz/run.sh [--short] [--target NAME] [OUT_DIR] [-- libFuzzer options...]
# Targets: nrbf_reader (the save-file reader, the default), save_json (what
# `save import` reads), script (the run-script reader).
# --short runs for 10 seconds (the run ./test.sh does); otherwise it runs until
# stopped. OUT_DIR (default build-fuzz/) holds the binaries, the inputs each
# finds (found-NAME/) and any crash it records (crashes-NAME/). Exit code 77
# means clang's fuzzer runtime is missing and nothing was run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

short=0
target=nrbf_reader
while [ $# -gt 0 ]; do
  case "$1" in
    --short) short=1; shift ;;
    --target) target="${2:?--target needs a name}"; shift 2 ;;
    *) break ;;
  esac
done
out="${root}/build-fuzz"
if [ $# -gt 0 ] && [ "$1" != "--" ]; then out="$1"; shift; fi
if [ "${1:-}" = "--" ]; then shift; fi

save="$root/src/startup/save"
case "$target" in
  nrbf_reader)
    sources=("$root/fuzz/nrbf_reader_fuzz.cpp" "$save/NrbfReader.cpp" "$save/NrbfWriter.cpp" "$save/SerializationData.cpp")
    corpus="$root/fuzz/corpus" max_len=8192 libs=() ;;
  save_json)
    # The rules read the palette through the resources, which ask SDL where the game is.
    sources=("$root/fuzz/save_json_fuzz.cpp" "$save/SaveRecordJson.cpp" "$save/SaveRecordRules.cpp"
             "$save/NrbfWriter.cpp" "$save/SerializationData.cpp" "$root/src/platform/device/Resources.cpp")
    corpus="$root/fuzz/corpus_save_json" max_len=16384 libs=(sdl2) ;;
  script)
    sources=("$root/fuzz/script_fuzz.cpp" "$root/src/platform/runner/Script.cpp")
    corpus="$root/fuzz/corpus_script" max_len=4096 libs=(sdl2) ;;
  *)
    echo "fuzz: unknown target \"$target\" (nrbf_reader, save_json, script)" >&2
    exit 2 ;;
esac

cxx="${CLANGXX:-}"
if [ -z "$cxx" ]; then
  for c in clang++ clang++-14; do
    if command -v "$c" >/dev/null 2>&1; then cxx="$c"; break; fi
  done
fi
if [ -z "$cxx" ]; then
  echo "fuzz: clang++ not installed; $target was not fuzzed" >&2
  exit 77
fi

mkdir -p "$out"
probe="$out/probe.cpp"
if [ ! -f "$out/.probe_ok" ]; then
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
  if ! "$cxx" -fsanitize=fuzzer "$probe" -o "$out/probe" >/dev/null 2>&1; then
    echo "fuzz: $cxx has no libFuzzer runtime (Debian: libclang-rt-14-dev); $target was not fuzzed" >&2
    exit 77
  fi
  touch "$out/.probe_ok"
fi

flags=()
if [ ${#libs[@]} -gt 0 ]; then read -r -a flags <<<"$(pkg-config --cflags --libs "${libs[@]}")"; fi
binary="$out/${target}_fuzz"
stale=0
[ -x "$binary" ] || stale=1
for f in "${sources[@]}" "$save"/*.hpp "$root"/src/platform/runner/*.hpp "$root"/src/platform/device/*.hpp; do
  if [ "$stale" -eq 0 ] && [ "$f" -nt "$binary" ]; then stale=1; fi
done
if [ "$stale" -eq 1 ]; then
  echo "fuzz: building $binary" >&2
  "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -DHELIHAUL_SOURCE_DATA_DIR="\"$root/data\"" -I "$root/src" "${sources[@]}" "${flags[@]}" -o "$binary.new"
  mv "$binary.new" "$binary"
fi

found="$out/found-$target"
crashes="$out/crashes-$target"
mkdir -p "$found" "$crashes"
# libFuzzer's own exit code for a finding is 77, which the suite reads as
# "skipped": a finding must fail it instead.
options=(-artifact_prefix="$crashes/" -max_len="$max_len" -error_exitcode=1)
if [ "$short" -eq 1 ]; then
  # Each short run starts from the seeds alone, so it does the same work every time.
  rm -rf "$found"
  mkdir -p "$found"
  options+=(-max_total_time=10 -print_final_stats=1)
fi
# New inputs go to the first directory; the committed seeds stay untouched.
exec "$binary" "${options[@]}" "$@" "$found" "$corpus"
