#!/usr/bin/env bash
# Builds each probe target given after the build folder; each must fail because the
# widget header is out of its library's reach, and for no other reason.
set -uo pipefail
build="$1"
shift
failed=0
for probe in "$@"; do
  output="$(cmake --build "$build" --target "$probe" 2>&1)"
  if [ $? -eq 0 ]; then
    echo "FAIL: $probe compiled: a widget header is within its library's reach"
    failed=1
  elif ! grep -qE "QWidget: No such file or directory|'QWidget' file not found" <<<"$output"; then
    echo "FAIL: $probe failed for another reason:"
    echo "$output" | tail -20
    failed=1
  else
    echo "ok: $probe cannot include QWidget"
  fi
done
exit $failed
