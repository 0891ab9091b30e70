#!/usr/bin/env bash
# The sanitizer build: the whole suite built with clang under the address and
# undefined behaviour sanitizers in build-san/, every test run there with no
# display, then each fuzz target run on its seed corpus for the given seconds
# (60 by default). Any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
seconds="${1:-60}"
# The demo is drawn by a program of the sanitizer build while it builds.
# use_tls=0: the leak checker of clang 14 crashes reading the dynamic thread-local
# storage that Debian 12's current libcups2 (loaded with Qt's print support) sets up.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:use_tls=0"
export UBSAN_OPTIONS="print_stacktrace=1"
cmake -S . -B build-san -DSUITE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" >/dev/null
cmake --build build-san -j"$(nproc)"
(cd build-san && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
FUZZ_SEED=1 bash scripts/fuzz.sh "$seconds"
