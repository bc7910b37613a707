#!/usr/bin/env bash
# ./run.sh --web: builds the browser page and serves it, printing its address.
# Usage: tools/web/run.sh [--lan] [--port N]
#   --lan     listen on the local network too, to play on a phone
#   --port N  serve on port N (default 8716; a busy port makes it pick a free one)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$root/tools/web/build.sh"
echo "web: serving the game; open the address below in a browser (Ctrl+C stops)" >&2
exec python3 "$root/tools/web/serve.py" --dir "$root/build-web" "$@"
