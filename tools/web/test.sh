#!/usr/bin/env bash
# The browser half of ./test.sh, in two steps so that the page builds while
# the native build and suite run:
#   tools/web/test.sh start   installs what is missing, starts the page's build in the background
#   tools/web/test.sh finish  waits for that build, then runs the browser test
#   tools/web/test.sh stop    stops that build (the native side failed)
# Every line it prints starts with "browser test:"; the exit code is the test's.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
out="$root/build-web"
log="$out/build.log"
state="$out/build.state"
pid_file="$out/build.pid"
# Longer than any build of the page has taken on two cores, by far.
max_wait_seconds=5400

say() { echo "browser test: $*" >&2; }

case "${1:-}" in
  start)
    HELIHAUL_PACKAGES="emscripten dpkg-dev fonts-noto-core chromium chromium-driver python3-selenium python3-pil" \
      "$root/tools/web/install.sh"
    mkdir -p "$out"
    rm -f "$state"
    say "building the page in the background (log: $log)"
    # A process group of its own, so that "stop" ends the build and all it started.
    setsid bash -c '
      begun=$(date +%s)
      if "$1/tools/web/build.sh" --with-scripts >"$2" 2>&1; then rc=0; else rc=$?; fi
      echo "$rc $(($(date +%s) - begun))" >"$3.new"
      mv "$3.new" "$3"' build-page "$root" "$log" "$state" </dev/null &
    echo $! >"$pid_file"
    ;;
  stop)
    if [ -f "$pid_file" ] && [ ! -f "$state" ]; then
      kill -- "-$(cat "$pid_file")" 2>/dev/null || true
      say "stopped the page's build"
    fi
    rm -f "$pid_file"
    ;;
  finish)
    waited=0
    while [ ! -f "$state" ]; do
      if [ "$waited" -ge "$max_wait_seconds" ]; then
        say "FAIL: the page's build did not end within $max_wait_seconds s (log: $log)"
        exit 1
      fi
      sleep 2
      waited=$((waited + 2))
    done
    rm -f "$pid_file"
    read -r rc seconds <"$state"
    if [ "$rc" -ne 0 ]; then
      tail -n 25 "$log" >&2
      say "FAIL: the page did not build (exit $rc after ${seconds} s; log: $log)"
      exit 1
    fi
    say "the page built in ${seconds} s"
    begun=$(date +%s)
    rc=0
    /usr/bin/python3 "$root/tools/web/browser_test.py" --page "$out" --native "$root/build/helihaul" \
      --out "$out/browser-test" || rc=$?
    say "ran for $(($(date +%s) - begun)) s"
    exit "$rc"
    ;;
  *)
    echo "usage: tools/web/test.sh start|finish|stop" >&2
    exit 2
    ;;
esac
