#!/usr/bin/env bash
# Sets up what is missing (the test toolchain too), builds every target with warnings as
# errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh test
cmake --workflow --preset ci
# The web build and its browser tests in headless Chromium (docs/web.md); OUTWIT_SKIP_WEB=1 skips them.
[ "${OUTWIT_SKIP_WEB:-0}" = 1 ] || scripts/web.sh test
