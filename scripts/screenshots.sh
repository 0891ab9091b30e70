#!/usr/bin/env bash
# Takes the screenshots of the AppStream metainfo under Xvfb at 1920 x 1080, from
# the programs built in build/ on a copy of the demo content, into
# packaging/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
out="$PWD/packaging/screenshots"
mkdir -p "$out"
work="$(mktemp -d)"
cleanup() {
  kill "${program:-}" "${xvfb:-}" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cp -r build/demo/. "$work/demo"
mkdir -m 0700 "$work/tmp"
export TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/tmp" HOME="$work"
display=":$((70 + RANDOM % 20))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp &
xvfb=$!
sleep 1
export DISPLAY="$display" QT_QPA_PLATFORM=xcb

# shot <file> <seconds> <command...>: the screen once the program has drawn.
shot() {
  local file="$1" seconds="$2"
  shift 2
  "$@" >/dev/null 2>&1 &
  program=$!
  sleep "$seconds"
  import -window root "$out/$file"
  kill "$program" 2>/dev/null || true
  wait "$program" 2>/dev/null || true
  echo "$out/$file"
}
TILVANO_DIR="$work/demo/tilvano" shot tilvano.png 4 build/bin/tilvano
QUIVET_DIR="$work/demo/quivet" shot quivet.png 4 build/bin/quivet ferme.dat
BRINDEL_DIR="$work/demo/brindel" shot brindel.png 4 build/bin/brindel animaux.dat
TOBRIN_DIR="$work/demo/tobrin" shot tobrin.png 4 build/bin/tobrin
# The checker on the test folder where each kind of fault has its example, in a
# window of a usual size.
build/bin/verificateur tests/checker/fixture >/dev/null 2>&1 &
program=$!
window="$(xdotool search --sync --onlyvisible --pid "$program" | head -1)"
xdotool windowsize "$window" 1280 720
sleep 2
import -window "$window" "$out/verificateur.png"
echo "$out/verificateur.png"
