#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test;
# then the core's tests again under ASan and UBSan, the program and its tools
# without tests (with clang), and each fuzz target for a short time on its seed
# corpus. Build folders are reused when they exist, except the one without tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Formatting first: it takes a second and keeps layout out of reviews.
scripts/check-format.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON
cmake --build build
ctest --test-dir build --output-on-failure -j "$(nproc)"

# The widget tests ran above; the sanitizer build is the headless core, its tools and tests.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_SANITIZE=ON -DVANTREL_GUI=OFF -DVANTREL_WERROR=ON
cmake --build build-sanitize
ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)"

# What a packager builds: the program, the probe and the tools without tests or
# benchmarks, from a clean folder; with clang and warnings as errors, so the Qt
# layer meets clang's warnings too.
rm -rf build-notest
cmake -S . -B build-notest -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBUILD_TESTING=OFF -DVANTREL_WERROR=ON
cmake --build build-notest

# A fixed seed: each run tries the same mutations in the same order (how many
# fit into the time still depends on the machine), so a pass or a failure
# depends on the code far more than on chance; longer runs with new mutations
# are scripts/fuzz.sh by hand.
VANTREL_FUZZ_SEED=1 scripts/fuzz.sh 12

# The Windows build and its check under Wine, when asked for
# (VANTREL_WINDOWS_CHECK=1) and only where the Windows build's cache is
# already there: this command never downloads Qt's source. Not yet by default:
# one test ends now and then in a crash of Qt's thread clean-up under Wine
# (see the README).
if [ "${VANTREL_WINDOWS_CHECK:-}" = 1 ] && scripts/windows/build-qt.sh --cached >/dev/null 2>&1 &&
  scripts/windows/build-deps.sh --cached >/dev/null 2>&1; then
  VANTREL_WIN_OFFLINE=1 scripts/check-windows.sh
fi
