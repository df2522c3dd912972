#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once into a cache folder outside the source tree:
# Debian's own qt6-base source (fetched through a private sources list, so the
# machine's apt configuration stays as it is), cross-compiled with mingw-w64.
# The cache is keyed by the Qt version and the options below; a change of
# either builds again, anything else returns at once.
# Usage: build-qt.sh [--cached]  (prints the installed Qt folder on its last line)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cache="${VANTREL_WIN_CACHE:-$HOME/.cache/vantrel-win}"
qt_version=6.4.2

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  # The +dfsg tarball lacks wintab, which tablet events need.
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF -DFEATURE_system_md4c=OFF
  -DFEATURE_network=ON -DFEATURE_schannel=ON -DFEATURE_openssl=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
key="$(printf '%s\n' "$qt_version" "${options[@]}" "$(cat "$root/cmake/mingw-w64.cmake")" | sha256sum | cut -c1-12)"
prefix="$cache/qt-$qt_version-$key"
. "$here/cache.sh"
cached_or_continue "$prefix" Qt "${1:-}"

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
qtbase="$("$here/debian-source.sh" qt6-base "$work" "$qt_version" | tail -1)"

cmake -S "$qtbase" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}"
cmake --build "$work/build" -j "${VANTREL_WIN_JOBS:-$(nproc)}"
cmake --install "$work/build"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
