#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target outwit
exec build/release/src/player/outwit "$@"
