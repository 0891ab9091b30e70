#!/usr/bin/env bash
# The sanitizer build (scripts/sanitized-build.sh), every test run there with no
# display, and each fuzz target run on its seed corpus for the given seconds (60 by
# default). Any finding fails.
#
# The fuzz targets run beside the tests, at idle priority: the tests wait on
# timers, processes and sounds most of the time, and a fuzzer at idle priority
# gives a core back at once whenever a test wants it. The tests that must have the
# machine to themselves (the label "alone") run first, with nothing beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/sanitized-build.sh
source scripts/sanitizer-options.sh
export QT_QPA_PLATFORM=offscreen
tests=0
(cd build-san && ctest --output-on-failure -L alone) || tests=$?
SANITIZED_BUILT=1 FUZZ_SEED=1 chrt --idle 0 bash scripts/fuzz.sh "$seconds" >build-san/fuzz.log 2>&1 &
fuzzing=$!
(cd build-san && ctest --output-on-failure -j"$(nproc)" -LE alone) || tests=$?
fuzz=0
wait "$fuzzing" || fuzz=$?
cat build-san/fuzz.log
[ "$tests" -eq 0 ] && [ "$fuzz" -eq 0 ]
