#!/usr/bin/env bash
# Installs the Debian packages a task needs; a quick no-op when they are all there.
#
#   scripts/setup.sh [play|test|fuzz]
#
#   play  (default) what building and running the game needs
#   test  that and the test toolchain: GoogleTest, Google Benchmark, the desktop and
#         package validators (desktop-file-validate, appstreamcli, lintian), help2man
#   fuzz  that and clang with its libFuzzer runtime
set -euo pipefail

task=${1:-play}
play=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libspdlog-dev libfmt-dev libcli11-dev
  fonts-dejavu-core fonts-noto-color-emoji
)
case "$task" in
  play) packages=("${play[@]}") ;;
  test) packages=("${play[@]}" libgtest-dev libgmock-dev googletest libbenchmark-dev
                  desktop-file-utils appstream file dpkg-dev lintian help2man) ;;
  fuzz) packages=("${play[@]}" clang libclang-rt-14-dev) ;;
  *) echo "usage: scripts/setup.sh [play|test|fuzz]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    run_as_root=(sudo)
  else
    echo "setup: these Debian packages are missing: ${missing[*]}" >&2
    echo "setup: this user cannot install them (not root, and no sudo). As root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then run this command again." >&2
    exit 1
  fi
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -qq
"${run_as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
