#!/usr/bin/env bash
# The web build: installs what it needs (Debian packages only), builds the libraries from
# Debian's source packages into a cache (reused when present), builds the game with emscripten
# into build/web/site, and then:
#   scripts/web.sh              build only
#   scripts/web.sh serve [PORT] build, then serve the site on 127.0.0.1 (default port 8910)
#   scripts/web.sh test         build, then run the browser tests (headless Chromium)
#   scripts/web.sh bench        build, then measure the web build against the desktop's
# The cache is $OUTWIT_WEB_CACHE, else $XDG_CACHE_HOME/outwit-web, else ~/.cache/outwit-web.
set -euo pipefail
cd "$(dirname "$0")/.."
command=${1:-build}

packages=(emscripten node-acorn nodejs chromium python3-fonttools fonts-dejavu-core fonts-noto-color-emoji
  dpkg-dev cmake ninja-build xz-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
# The libraries' sources come from Debian's source packages: a deb-src entry mirroring the
# machine's deb entries lets apt-get source find them.
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  echo "web: adding deb-src entries beside the deb ones"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed 's/^Types: deb$/Types: deb-src/' "$f" | "${sudo_cmd[@]}" tee "${f%.sources}-src.sources" >/dev/null
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/outwit-src.list >/dev/null
  fi
  missing+=(--update-lists)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "web: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  pkgs=()
  for p in "${missing[@]}"; do [ "$p" = --update-lists ] || pkgs+=("$p"); done
  [ ${#pkgs[@]} -eq 0 ] || "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${pkgs[@]}"
fi

# Debian's emscripten finds its JavaScript modules (acorn) only there, whatever node is first.
export NODE_PATH=/usr/share/nodejs
export PATH="/usr/bin:$PATH"
cache=${OUTWIT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/outwit-web}
# One cache per emscripten version: libraries of another compiler are not reused.
cache="$cache/emscripten-$(emcc --version | awk 'NR == 1 { print $NF == "()" ? $(NF-1) : $NF }')"
scripts/web-deps.sh "$cache"

# The licences of what the page ships: each library's Debian copyright file.
licences="$cache/licences"
if [ ! -f "$licences/.complete" ]; then
  rm -rf "$licences" && mkdir -p "$licences"
  for d in "$cache"/downloads/*.debian.tar.xz; do
    name=$(basename "$d" | sed 's/_.*//')
    tar -xJOf "$d" debian/copyright >"$licences/$name.txt"
  done
  touch "$licences/.complete"
fi

build=build/web
python=python3
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import fontTools' 2>/dev/null; then python=$candidate; break; fi
done
# Not through emcmake: it names an option for node's build tools that today's node refuses.
toolchain="$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" \
  -DCMAKE_PREFIX_PATH="$cache/prefix" -DCMAKE_FIND_ROOT_PATH="$cache/prefix" \
  -DOUTWIT_BUILD_TESTS=OFF -DOUTWIT_BUILD_BENCH=OFF -DOUTWIT_WERROR=ON -DOUTWIT_WEB_PYTHON="$python" \
  -DOUTWIT_WEB_LICENCES="$licences" >/dev/null
cmake --build "$build" -j "${WEB_JOBS:-6}"
site="$build/site"

case $command in
  build) echo "web: the site is in $site" ;;
  serve)
    port=${2:-8910}
    echo "web: serving $site on http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
    ;;
  # Two browsers at a time: the phone tests slow their CPU four times, and budgets are real time.
  test) exec ctest --test-dir "$build" --output-on-failure -j 2 ;;
  bench) exec node bench/web-bench.mjs "$site" ;;
  *)
    echo "usage: scripts/web.sh [build | serve [PORT] | test | bench]" >&2
    exit 2
    ;;
esac
