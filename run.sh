#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game; arguments go to the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# ./run.sh --web [--lan] [--port N]: the game in a browser instead.
if [ "${1:-}" = "--web" ]; then
  shift
  exec "$root/tools/web/run.sh" "$@"
fi
"$root/tools/setup.sh" "$root/build" helihaul
exec "$root/build/helihaul" "$@"
