#!/usr/bin/env bash
# Installs, builds and starts Tilvano on the demo folder (build/demo/tilvano).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
demo="$PWD/build/demo/tilvano"
mkdir -p "$demo"
TILVANO_DIR="$demo" exec build/reading/tilvano "$@"
