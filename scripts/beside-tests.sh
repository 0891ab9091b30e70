#!/usr/bin/env bash
# Runs the tests of a build folder with a command beside them at idle priority:
#   bash scripts/beside-tests.sh <build folder> <log> <command ...>
# The tests wait on timers, processes and sounds most of the time, and a command at
# idle priority gives a core back at once whenever a test wants it. The tests that
# must have the machine to themselves (CTest's label "alone") run first, with
# nothing beside them. Fails when a test or the command failed, the command's log
# then shown; the command's output is in the log.
set -uo pipefail
folder="$1"
log="$2"
shift 2
export QT_QPA_PLATFORM=offscreen
tests=0
(cd "$folder" && ctest --output-on-failure -L alone) || tests=$?
chrt --idle 0 "$@" >"$log" 2>&1 &
beside=$!
(cd "$folder" && ctest --output-on-failure -j"$(nproc)" -LE alone) || tests=$?
command=0
wait "$beside" || command=$?
[ "$command" -eq 0 ] || tail -100 "$log"
[ "$tests" -eq 0 ] && [ "$command" -eq 0 ]
