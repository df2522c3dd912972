#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds and tests with.
# Asks apt only for what is missing, so a second run returns at once.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  rapidjson-dev libsimdjson-dev libxlsxwriter-dev libcurl4-openssl-dev libgcrypt20-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  xvfb xauth openssl python3
  fonts-dejavu-core fonts-dejavu-extra qt6-translations-l10n
  chromium unzip libreoffice-calc-nogui
)

# The Windows build adds its cross compilers, Wine to check it, and what
# fetches and unpacks Debian's sources of Qt and libxlsxwriter.
if [ "${1:-}" = "--windows" ]; then
  packages+=(mingw-w64 g++-mingw-w64-x86-64-posix libz-mingw-w64-dev libgcrypt-mingw-w64-dev wine64 dpkg-dev xz-utils zip
    googletest openbox imagemagick xdotool)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
