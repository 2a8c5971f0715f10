#!/usr/bin/env bash
# Sets up what is missing, builds every target with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --workflow --preset ci
