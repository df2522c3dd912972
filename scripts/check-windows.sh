#!/usr/bin/env bash
# Checks the Windows build under Wine, in a Wine prefix of its own in a
# temporary folder: runs the Windows tests of the headless layers, then the
# Windows probe over every shared replay and the demo replays and compares
# each dump with the Linux probe's (paths and timings aside): they must be the
# same. Prints "N passed, N failed" (each test, each dump) and fails on any.
#   scripts/check-windows.sh                 builds first (scripts/build-windows.sh)
#   VANTREL_WIN_NO_BUILD=1 ...               checks the build that is there
#   VANTREL_WIN_TEST_JOBS=N ...              test programs at once (default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
linux_build="${VANTREL_LINUX_BUILD:-$root/build}"
if [ "${VANTREL_WIN_NO_BUILD:-}" != 1 ]; then
  scripts/build-windows.sh >/dev/null
fi
package="$(ls -d "$root"/build-windows/Vantrel-*-win64 | head -1)"
tests_dir="$root/build-windows/build/tests"
wine="$(command -v wine64 || echo /usr/lib/wine/wine64)"
wineserver="$(command -v wineserver || echo /usr/lib/wine/wineserver)"
[ -x "$wine" ] || { echo "no wine64: scripts/install-deps.sh --windows installs it" >&2; exit 1; }
# Every Windows program runs with the address space laid out without
# randomisation: Debian's wine64 comes without its preloader, and now and then
# a random mapping takes the fixed address of Windows' shared user data; the
# program then ends at once with exit code 1 and no output ("failed to map the
# shared user data: c0000018", seen with WINEDEBUG=err+all).
run_wine="setarch $(uname -m) -R $wine"
[ -x "$linux_build/vantrel-probe" ] || { echo "no Linux build in $linux_build" >&2; exit 1; }

scratch="$(mktemp -d)"
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
# Wine's Recycle Bin is the desktop's trash, and its menus go beside it: both
# into the scratch folder, not the user's.
export XDG_DATA_HOME="$scratch/data"
# The tests find Qt's and the runtime's libraries in the package.
export WINEPATH="$(printf 'Z:%s' "$package" | tr / '\\')"
cleanup() {
  WINEPREFIX="$scratch/prefix" "$wineserver" -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
# One wineserver for every program of the check, kept up between them:
# starting the prefix's server anew for each would cost seconds a program.
mkdir -p "$WINEPREFIX"
"$wineserver" -p
$run_wine wineboot -i >/dev/null 2>&1

# The test programs run side by side, each logging alone; their results are
# read in name order once all have ended.
jobs="${VANTREL_WIN_TEST_JOBS:-6}"
run_test() {
  local exe="$1" name
  name="$(basename "$exe" .exe)"
  local status=0
  # Tests run from the package, where the plugins are; QT_QPA_PLATFORM as on Linux.
  (cd "$package" && QT_QPA_PLATFORM=offscreen timeout 900 $run_wine "$exe" </dev/null >"$scratch/$name.log" 2>&1) ||
    status=$?
  echo "$status" >"$scratch/$name.status"
}
for exe in "$tests_dir"/test_*.exe; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_test "$exe" &
done
wait

passed=0
failed=0
for exe in "$tests_dir"/test_*.exe; do
  name="$(basename "$exe" .exe)"
  log="$scratch/$name.log"
  status="$(cat "$scratch/$name.status")"
  ok="$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log" | tail -1)"
  bad="$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below:.*/\1/p' "$log" | tail -1)"
  if [ -z "$ok" ] && [ -z "$bad" ]; then
    echo "$name: ended without a summary (exit $status)"
    tail -5 "$log"
    failed=$((failed + 1))
    continue
  fi
  passed=$((passed + ${ok:-0}))
  failed=$((failed + ${bad:-0}))
  # The closing list names each failed test once (the run's own lines carry a time).
  [ -z "$bad" ] || tr -d '\r' <"$log" | grep '^\[  FAILED  \] .*\.' | grep -v ' ([0-9]* ms)$' | sed "s/^/$name: /"
  skipped="$(sed -n 's/^\[  SKIPPED \] \([0-9]*\) tests\?, listed below:.*/\1/p' "$log" | tail -1)"
  echo "$name: ${ok:-0} passed, ${bad:-0} failed${skipped:+, $skipped skipped}"
done

# The same dumps from both probes, through one scratch folder so the paths agree.
work="$scratch/dumps-work"
VANTREL_DUMP_WORK="$work" scripts/probe-dumps.sh "$scratch/linux" "$linux_build" >/dev/null
VANTREL_DUMP_WORK="$work" VANTREL_PROBE="$package/vantrel-probe.exe" VANTREL_PROBE_RUNNER="$run_wine" \
  scripts/probe-dumps.sh "$scratch/windows" "$linux_build" >/dev/null
# Paths aside: Windows writes the drive and may write backslashes.
paths() { sed -e 's#Z:##g' -e 's#\\\\#/#g' -e 's#\\#/#g' "$1"; }
dumps_ok=0
while IFS= read -r file; do
  relative="${file#"$scratch/linux/"}"
  if [ -f "$scratch/windows/$relative" ] && cmp -s <(paths "$file") <(paths "$scratch/windows/$relative"); then
    dumps_ok=$((dumps_ok + 1))
  else
    echo "dump differs: $relative"
    diff <(paths "$file") <(paths "$scratch/windows/$relative" 2>/dev/null || true) | head -6 || true
    echo "  the Windows dump begins:"
    head -3 "$scratch/windows/$relative" 2>/dev/null | cut -c1-200 | sed 's/^/  /' || true
    failed=$((failed + 1))
  fi
done < <(find "$scratch/linux" -type f | sort)
passed=$((passed + dumps_ok))
echo "dumps: $dumps_ok identical"
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
