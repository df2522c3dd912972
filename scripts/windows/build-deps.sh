#!/usr/bin/env bash
# Builds the Windows libraries that Debian ships no mingw build of, once into
# the cache: libxlsxwriter (from Debian's source, static, with mingw's zlib)
# and GoogleTest (from the googletest source on this machine); RapidJSON's
# headers, which need no build, are placed beside them.
# Usage: build-deps.sh [--cached]  (prints the installed folder on its last line)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
cache="${VANTREL_WIN_CACHE:-$HOME/.cache/vantrel-win}"
toolchain="$root/cmake/mingw-w64.cmake"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
# Raised whenever the way these are built changes, so the cache is made anew.
recipe=1
key="$(printf '%s\n' "$recipe" "$gtest_version" "$(cat "$toolchain")" | sha256sum | cut -c1-12)"
prefix="$cache/deps-$key"
. "$here/cache.sh"
cached_or_continue "$prefix" libraries "${1:-}"
work="$cache/deps-work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
common=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix")

xlsx="$("$here/debian-source.sh" libxlsxwriter "$work" | tail -1)"
# mingw has the wide file calls; without these lines a UTF-8 name would be
# read in the ANSI code page and a Cyrillic folder could not take a workbook.
sed -i 's|^#undef _WIN32$|/* _WIN32 kept */|' "$xlsx/src/utility.c" "$xlsx/src/packager.c"
sed -i 's/^    if(MSVC)$/    if(WIN32)/' "$xlsx/CMakeLists.txt"
cmake -S "$xlsx" -B "$work/xlsx-build" "${common[@]}" -DBUILD_SHARED_LIBS=OFF \
  -DZLIB_ROOT=/usr/x86_64-w64-mingw32 -DZLIB_USE_STATIC_LIBS=ON
cmake --build "$work/xlsx-build"
cmake --install "$work/xlsx-build"

cmake -S /usr/src/googletest -B "$work/gtest-build" "${common[@]}" -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF
cmake --build "$work/gtest-build"
cmake --install "$work/gtest-build"

mkdir -p "$prefix/include"
cp -r /usr/include/rapidjson "$prefix/include/"

touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
