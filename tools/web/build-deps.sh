#!/usr/bin/env bash
# Builds the libraries of the browser build with emscripten from Debian's
# source packages: SDL2, FreeType, HarfBuzz, SDL2_image, SDL2_ttf, SDL2_mixer
# and Box2D, all static, installed into DEPS_DIR/prefix. Nothing is rebuilt
# while the source versions stay the same.
# Usage: tools/web/build-deps.sh DEPS_DIR
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
deps="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$deps/prefix"
jobs="${HELIHAUL_JOBS:-$(nproc 2>/dev/null || echo 2)}"

declare -A src
versions=""
while read -r name version dir; do
  src[$name]="$dir"
  versions+="$name $version"$'\n'
done < <("$here/fetch-sources.sh" "$deps")

stamp="$prefix/versions.txt"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "${versions%$'\n'}" ]; then
  echo "web: libraries up to date in $prefix" >&2
  exit 0
fi
rm -rf "$prefix" "$deps/obj"
mkdir -p "$prefix"

# One library: configure with emscripten's CMake wrapper, build, install.
build() {
  local name="$1" dir="$2"
  shift 2
  echo "web: building $name" >&2
  emcmake cmake -S "$dir" -B "$deps/obj/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/obj-$name.log" 2>&1 ||
    { tail -30 "$deps/obj-$name.log" >&2; echo "web: $name did not configure (log: $deps/obj-$name.log)" >&2; exit 1; }
  { cmake --build "$deps/obj/$name" -j "$jobs" && cmake --install "$deps/obj/$name"; } >>"$deps/obj-$name.log" 2>&1 ||
    { tail -30 "$deps/obj-$name.log" >&2; echo "web: $name did not build (log: $deps/obj-$name.log)" >&2; exit 1; }
}

build SDL2 "${src[libsdl2]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype "${src[freetype]}" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build harfbuzz "${src[harfbuzz]}" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_BUILD_TESTS=OFF
build box2d "${src[box2d]}" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
# Only what the game loads: SVG and PNG pictures (PNG written for screenshots), WAV sounds.
build SDL2_image "${src[libsdl2-image]}" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build SDL2_ttf "${src[libsdl2-ttf]}" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
build SDL2_mixer "${src[libsdl2-mixer]}" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON

printf '%s' "$versions" >"$stamp"
echo "web: libraries built into $prefix" >&2
