#!/usr/bin/env bash
# Builds the readers' fuzz targets with clang under the address and undefined
# behaviour sanitizers (in build-fuzz/), then runs each on its seed corpus
# (fuzz/corpus/<target>/) for the given seconds, 60 by default. A crash stops the
# run and leaves the input that made it in the current folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds="${1:-60}"
targets=(textfile keyfile exercises resultsrecord lessons handoff learners)
cmake -S . -B build-fuzz -DSUITE_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
for target in "${targets[@]}"; do
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "== fuzz_$target: $seconds s"
  QT_QPA_PLATFORM=offscreen LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp" \
    "build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 "$work" "fuzz/corpus/$target"
done
