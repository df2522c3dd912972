#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/, writes their seed corpora
# (built replays, and the shared real replays when the folder is there) and
# runs each target for SECONDS on its corpus; fails on the first finding.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default 12 seconds, every target)
#   VANTREL_FUZZ_SEED=N scripts/fuzz.sh ...   the same mutations in the same
#       order on every run (the test command's short run); without it each
#       run tries new ones
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-12}"
[ $# -gt 0 ] && shift

cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVANTREL_FUZZ=ON -DVANTREL_GUI=OFF
cmake --build build-fuzz --target vantrel_fuzz

cd build-fuzz
shared="../../shared/replays"
if [ -d "$shared" ]; then
  fuzz/vantrel-fuzz-seeds corpus "$shared"
else
  echo "fuzz seeds: no shared replay folder at $shared, built replays only"
  fuzz/vantrel-fuzz-seeds corpus
fi

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in fuzz/fuzz_*; do
    if [ -f "$binary" ] && [ -x "$binary" ]; then targets+=("$(basename "$binary")"); fi
  done
fi
seed=()
if [ -n "${VANTREL_FUZZ_SEED:-}" ]; then seed=(-seed="$VANTREL_FUZZ_SEED"); fi
for target in "${targets[@]}"; do
  mkdir -p "corpus/$target" "artifacts/$target"
  echo "fuzzing $target for ${seconds}s"
  # -timeout turns an input that runs for 10 s into a finding (a hang).
  fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "${seed[@]}" \
    -artifact_prefix="artifacts/$target/" "corpus/$target" 2> "fuzz-$target.log" \
    || { tail -n 60 "fuzz-$target.log"; echo "fuzz target $target found a fault (build-fuzz/artifacts/$target/)"; exit 1; }
  grep -E "^stat::number_of_executed_units|^Done" "fuzz-$target.log" || true
done
