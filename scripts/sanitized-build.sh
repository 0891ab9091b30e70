#!/usr/bin/env bash
# Configures and builds the sanitizer build in build-san/: the whole suite with
# clang under the address and undefined behaviour sanitizers and libFuzzer's
# instrumentation. With target names, builds only those.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# The demo is drawn by a program of the sanitizer build while it builds.
source scripts/sanitizer-options.sh
cmake -S . -B build-san -DSUITE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None \
  "-DCMAKE_CXX_FLAGS=-O1 -gline-tables-only" >/dev/null
if [ $# -gt 0 ]; then
  cmake --build build-san -j"$(nproc)" --target "$@"
else
  cmake --build build-san -j"$(nproc)"
fi
