#!/usr/bin/env bash
# Fetches the Debian source packages of the libraries the browser build needs,
# through apt with a private source list and state kept under DEPS_DIR, so the
# system's apt configuration is never touched. The deb-src lines are built from
# the system's own Debian entries (same mirror, same suites).
# Usage: tools/web/fetch-sources.sh DEPS_DIR
# Prints, on stdout, one "package version directory" line per source package.
set -euo pipefail

deps="$1"
apt_dir="$deps/apt"
src_dir="$deps/src"
packages=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d freetype harfbuzz)

mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src_dir"

# deb-src twins of the system's Debian entries, one-line and deb822 alike.
list="$apt_dir/sources.list"
{
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]\+/deb-src /p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk '
      function flush() {
        if (types ~ /(^| )deb( |$)/ && uris != "" && enabled != "no") {
          n = split(uris, u, " "); m = split(suites, s, " ")
          opt = signed != "" ? "[signed-by=" signed "] " : ""
          for (i = 1; i <= n; i++) for (j = 1; j <= m; j++) print "deb-src " opt u[i] " " s[j] " " comps
        }
        types = uris = suites = comps = signed = enabled = ""
      }
      /^[[:space:]]*#/ { next }
      /^[[:space:]]*$/ { flush(); next }
      { key = tolower($1); sub(/:$/, "", key); $1 = ""; sub(/^ /, ""); val = $0 }
      key == "types" { types = val } key == "uris" { uris = val } key == "suites" { suites = val }
      key == "components" { comps = val } key == "signed-by" { signed = val } key == "enabled" { enabled = tolower(val) }
      END { flush() }' "$f"
  done
} | grep -i 'debian' | sort -u >"$list.new"
if [ ! -s "$list.new" ]; then
  echo "web: no Debian entry found in /etc/apt to take the source packages from" >&2
  exit 1
fi
mv "$list.new" "$list"

apt_opts=(
  -o "Dir::Etc::sourcelist=$list" -o "Dir::Etc::sourceparts=-"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache="
  -o "APT::Sandbox::User=root"
)

# The source indices are refreshed at most once a day.
stamp="$apt_dir/updated"
if [ ! -f "$stamp" ] || [ -n "$(find "$stamp" -mmin +1440)" ]; then
  echo "web: reading the Debian source indices" >&2
  apt-get "${apt_opts[@]}" update -q >&2
  touch "$stamp"
fi

for p in "${packages[@]}"; do
  version="$(apt-cache "${apt_opts[@]}" showsrc "$p" | awk '/^Version:/ { print $2 }' | sort -V | tail -1)"
  if [ -z "$version" ]; then
    echo "web: Debian has no source package $p" >&2
    exit 1
  fi
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  dir="$src_dir/$p-$upstream"
  if [ ! -f "$dir/.fetched" ]; then
    echo "web: fetching the source of $p $version" >&2
    rm -rf "$dir"
    (cd "$src_dir" && apt-get "${apt_opts[@]}" source -q "$p=$version" >&2)
    touch "$dir/.fetched"
  fi
  echo "$p $version $dir"
done
