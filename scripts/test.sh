#!/usr/bin/env bash
# Installs, builds and runs every test with no display; then the same tests built
# under the address and undefined behaviour sanitizers, and a minute of each fuzz
# target (scripts/sanitize.sh). Prints the time it took at its end.
#
# The sanitizer build compiles at idle priority while the tests run: they wait on
# timers, processes and sounds most of the time, and a compiler at idle priority
# gives a core back at once whenever a test wants it. The tests that must have the
# machine to themselves (the label "alone") run first, with nothing beside them.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
tests=0
(cd build && ctest --output-on-failure -L alone) || tests=$?
mkdir -p build-san
chrt --idle 0 bash scripts/sanitized-build.sh >build-san/build.log 2>&1 &
building=$!
(cd build && ctest --output-on-failure -j"$(nproc)" -LE alone) || tests=$?
built=0
wait "$building" || built=$?
if [ "$built" -ne 0 ]; then
  tail -100 build-san/build.log
  exit "$built"
fi
[ "$tests" -eq 0 ] || exit "$tests"
bash scripts/sanitize.sh 60
echo "scripts/test.sh: $SECONDS s on $(nproc) cores"
