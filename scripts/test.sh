#!/usr/bin/env bash
# Installs, builds and runs every test with no display; then the same tests built
# under the address and undefined behaviour sanitizers, and a minute of each fuzz
# target (scripts/sanitize.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
bash scripts/sanitize.sh 60
