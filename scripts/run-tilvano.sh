#!/usr/bin/env bash
# Installs, builds and starts Tilvano on the demo folder (build/demo/tilvano), with
# the companion game Tobrin and the players on their demo folders too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
demo="$PWD/build/demo"
mkdir -p "$demo/tilvano"
export TILVANO_DIR="$demo/tilvano" TOBRIN_DIR="$demo/tobrin"
for player in $(awk '/^[A-Za-z]/ {print $1}' players/players.txt); do
  export "${player^^}_DIR=$demo/${player,,}"
done
exec build/bin/tilvano "$@"
