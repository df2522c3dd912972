#!/usr/bin/env bash
# Installs what is missing, builds, makes the demo replays on first run and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [ -x build/vantrel-demo-replays ] && [ ! -d build/demo-replays ]; then
  build/vantrel-demo-replays build/demo-replays build/tanks.ini
fi
exec build/vantrel "$@"
