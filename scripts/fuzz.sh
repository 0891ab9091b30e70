#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang under the address and undefined
# behaviour sanitizers (in build-san/), then runs each on its seed corpus
# (fuzz/corpus/<target>/) for the given seconds of processor time, 60 by default,
# as many at once as there are cores. A crash fails the run and leaves the input that
# made it in build-san/crashes/. FUZZ_SEED gives the seed (CI's run is the same each
# time); by default each run explores anew.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
targets=(textfile keyfile exercises players resultsrecord lessons handoff learners results)
# SANITIZED_BUILT: the caller has built the whole sanitizer build already.
[ -n "${SANITIZED_BUILT:-}" ] || bash scripts/sanitized-build.sh "${targets[@]/#/fuzz_}"
source scripts/sanitizer-options.sh
mkdir -p build-san/crashes build-san/fuzz-logs
rm -f build-san/fuzz-logs/*.rc build-san/fuzz-logs/*.time
export QT_QPA_PLATFORM=offscreen

# A target fuzzes until it has had the given seconds of processor time, not of the
# clock: beside the tests, at idle priority, it gets less than its time on the clock
# and goes on for what it missed, from the corpus it has grown (a new seed each go).
run() {
  local target="$1" used=0 go=0 cpu started=$SECONDS
  local log="build-san/fuzz-logs/$target.log"
  mkdir -p "build-san/corpus/$target"
  : >"$log"
  while [ "$used" -lt "$seconds" ] && [ "$go" -lt 20 ]; do
    cpu=$( { TIMEFORMAT="%U %S"; time "build-san/fuzz/fuzz_$target" \
      -max_total_time=$((seconds - used)) -timeout=10 -rss_limit_mb=4096 \
      -seed=$((${FUZZ_SEED:-0} > 0 ? FUZZ_SEED + go : 0)) -print_final_stats=1 \
      -artifact_prefix="build-san/crashes/$target-" \
      "build-san/corpus/$target" "fuzz/corpus/$target" >>"$log" 2>&1; } 2>&1) || return 1
    used=$((used + $(echo "$cpu" | awk '{printf "%d", $1 + $2 + 0.5}')))
    go=$((go + 1))
  done
  echo "$used $((SECONDS - started))" >"build-san/fuzz-logs/$target.time"
}

for target in "${targets[@]}"; do
  (if run "$target"; then echo 0; else echo 1; fi >"build-san/fuzz-logs/$target.rc") &
  while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
    wait -n || true
  done
done
wait
failed=()
for target in "${targets[@]}"; do
  [ "$(cat "build-san/fuzz-logs/$target.rc")" = 0 ] || failed+=("$target")
done
for target in "${targets[@]}"; do
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build-san/fuzz-logs/$target.log" |
    awk '{n += $NF} END {print n + 0}')
  read -r used clock <"build-san/fuzz-logs/$target.time" 2>/dev/null || used="?" clock="?"
  echo "fuzz_$target: $runs inputs in $used s of processor time ($clock s on the clock)"
done
if [ ${#failed[@]} -gt 0 ]; then
  for target in "${failed[@]}"; do
    echo "== fuzz_$target failed:"
    tail -60 "build-san/fuzz-logs/$target.log"
  done
  exit 1
fi
