#!/usr/bin/env bash
# The sanitizer build (scripts/sanitized-build.sh), every test run there with no
# display, and each fuzz target run on its seed corpus for the given seconds (60 by
# default). Any finding fails.
#
# The fuzz targets run beside the tests, at idle priority (scripts/beside-tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
bash scripts/sanitized-build.sh
source scripts/sanitizer-options.sh
SANITIZED_BUILT=1 FUZZ_SEED=1 bash scripts/beside-tests.sh build-san build-san/fuzz.log \
  bash scripts/fuzz.sh "$seconds"
cat build-san/fuzz.log
