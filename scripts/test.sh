#!/usr/bin/env bash
# Installs, builds and runs every test with no display; then the same tests built
# under the address and undefined behaviour sanitizers, and a minute of each fuzz
# target (scripts/sanitize.sh). Prints the time it took at its end.
#
# The sanitizer build compiles beside the tests, at idle priority
# (scripts/beside-tests.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
bash scripts/build.sh
mkdir -p build-san
bash scripts/beside-tests.sh build build-san/build.log bash scripts/sanitized-build.sh
bash scripts/sanitize.sh 60
echo "scripts/test.sh: $SECONDS s on $(nproc) cores"
