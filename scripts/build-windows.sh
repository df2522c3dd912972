#!/usr/bin/env bash
# Makes the Windows build here: installs what it needs with apt, builds Qt and
# the libraries once into ~/.cache/vantrel-win (kept between runs), cross-builds
# vantrel, vantrel-probe, the tools and the Windows tests into build-windows/,
# and packs build-windows/Vantrel-VERSION-win64.zip, a portable folder.
#   scripts/build-windows.sh            everything
#   VANTREL_WIN_OFFLINE=1 ...           never download: fails unless the cache has Qt
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
cache="${VANTREL_WIN_CACHE:-$HOME/.cache/vantrel-win}"
export VANTREL_WIN_CACHE="$cache"
scripts/install-deps.sh --windows

qt="$(scripts/windows/build-qt.sh | tail -1)"
deps="$(scripts/windows/build-deps.sh | tail -1)"
out="$root/build-windows"
# The folders whose tests run under Wine: the headless layers.
test_folders="base;catalogue;export;refdata;replay;series;tables;single;model"
cmake -S . -B "$out/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
  -DQT_ADDITIONAL_PACKAGES_PREFIX_PATH="$deps" -DCMAKE_PREFIX_PATH="$deps" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_BUILD_TYPE=Release -DVANTREL_WERROR=ON "-DVANTREL_TEST_FOLDERS=$test_folders" \
  ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER}
jobs="${VANTREL_WIN_JOBS:-$(nproc)}"
cmake --build "$out/build" -j "$jobs" --target vantrel vantrel-probe vantrel-demo-replays vantrel-random-battles

version="$(sed -n 's/^project(Vantrel VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
package="$out/Vantrel-$version-win64"
rm -rf "$package" "$package.zip"
mkdir -p "$package"
cp "$out/build/vantrel.exe" "$out/build/vantrel-probe.exe" "$package/"
for tool in vantrel-demo-replays vantrel-random-battles; do
  [ -f "$out/build/$tool.exe" ] && cp "$out/build/$tool.exe" "$package/"
done
cp "$root/data/tanks.ini" "$root/data/tanknames_ru.ini" "$root/data/tanknames_en.ini" "$package/"
for dll in Qt6Core Qt6Gui Qt6Widgets Qt6Network; do cp "$qt/bin/$dll.dll" "$package/"; done
for plugin in platforms/qwindows styles/qwindowsvistastyle tls/qschannelbackend tls/qcertonlybackend \
  imageformats/qgif imageformats/qico imageformats/qjpeg; do
  if [ -f "$qt/plugins/$plugin.dll" ]; then
    mkdir -p "$package/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin.dll" "$package/$plugin.dll"
  fi
done
mingw_gcc="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
cp "$mingw_gcc/libstdc++-6.dll" "$mingw_gcc/libgcc_s_seh-1.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$package/"
# The window's and the tables' fonts, which Windows lacks and Wine's own faces
# have no Cyrillic in (DejaVu's licence allows shipping them).
mkdir -p "$package/fonts"
for face in DejaVuSans DejaVuSans-Bold DejaVuSansCondensed DejaVuSansCondensed-Bold; do
  cp "/usr/share/fonts/truetype/dejavu/$face.ttf" "$package/fonts/"
done
cp /usr/share/doc/fonts-dejavu-core/copyright "$package/fonts/DejaVu-licence.txt"
# Qt's own texts (buttons of its dialogs) in the interface languages.
mkdir -p "$package/translations"
for language in ru en; do
  for file in /usr/share/qt6/translations/qtbase_$language.qm; do [ -f "$file" ] && cp "$file" "$package/translations/"; done
done
cat >"$package/README.txt" <<'TEXT'
Vantrel for 64-bit Windows. Unpack the folder anywhere you may write and start
vantrel.exe. It is portable: settings and tank names live in tanks.ini beside
the program, exports are written beside it, and nothing goes to the registry.
TEXT
(cd "$out" && zip -qr "$(basename "$package").zip" "$(basename "$package")")
# The Windows tests last: scripts/check-windows.sh runs them under Wine.
cmake --build "$out/build" -j "$jobs"
echo "$package.zip"
