#!/usr/bin/env bash
# Sets up what building and running the game needs, builds the game alone (no tests or
# benchmarks) and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh play
cmake --preset package >/dev/null
cmake --build --preset package --target outwit
exec build/package/src/player/outwit "$@"
