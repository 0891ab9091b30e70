#!/usr/bin/env bash
# Builds the suite and runs every benchmark once, each printing its figures beside
# their goals and a verdict. Run it on a quiet machine: the figures are times.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
for bench in startup sound lessonlist screens record share workshop zonedrag classroom; do
  echo "== bench_$bench"
  # The sound library's complaints of a machine without a sound card are not figures.
  "build/bench/bench_$bench" 2> >(grep -v -e '^ALSA lib' -e 'XDG_RUNTIME_DIR' >&2)
  echo
done
for player in $(awk '/^[A-Za-z]/ {print tolower($1)}' players/players.txt); do
  echo "== bench_players $player"
  build/bench/bench_players "$player" 2> >(grep -v -e '^ALSA lib' -e 'XDG_RUNTIME_DIR' >&2)
  echo
done
# The screens again on an X server of their own, as on a child's desktop: there each
# screen's window has its own buffer shared with the server, made at its first frame.
if command -v xvfb-run >/dev/null; then
  echo "== bench_screens on an X server (Xvfb at 1920 x 1080, platform xcb)"
  QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_screens \
    2> >(grep -v -e '^ALSA lib' -e 'XDG_RUNTIME_DIR' >&2)
fi
