#!/usr/bin/env bash
# CPU the game's window takes at rest: starts `outwit` in a window on DISPLAY (a running X
# server, e.g. Xvfb :99 -screen 0 1080x1920x24), lets it reach the level, then reads the
# process's CPU time (user + system, from /proc) over a fixed wall time and prints it as
# cores (1.0 = one core busy all the time). Runs RUNS times and prints each and the median.
#
#   DISPLAY=:99 bench/window_cpu.sh [LEVEL] [SECONDS] [RUNS] [OUTWIT]
#
# Anything SDL reads from the environment goes to the game as it is, so the renderers can be
# compared side by side: SDL_RENDER_DRIVER=opengl (GL, over a software rasteriser where
# there is no GPU), SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 (SDL's own).
# X_PID=<pid of the X server> also prints the server's CPU over the same time.
set -euo pipefail
cd "$(dirname "$0")/.."
level=${1:-1}
seconds=${2:-10}
runs=${3:-3}
outwit=${4:-build/release/src/player/outwit}
settle=${SETTLE:-4}
: "${DISPLAY:?set DISPLAY to a running X server}"
tick=$(getconf CLK_TCK)
cpu_of() { awk '{print $14 + $15}' "/proc/$1/stat"; }
work=$(mktemp -d "${TMPDIR:-/tmp}/outwit-window-cpu.XXXXXX")
game=""
cleanup() { [ -n "$game" ] && kill "$game" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
results=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/data"
  # A returning player's folder: the age gate and the consent form already answered.
  cp -r packaging/screenshot-data "$work/data"
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$outwit" --data-dir "$work/data" --level "$level" >"$work/log" 2>&1 &
  game=$!
  sleep "$settle"
  kill -0 "$game" || { echo "outwit stopped early:"; cat "$work/log"; exit 1; }
  c0=$(cpu_of "$game")
  [ -n "${X_PID:-}" ] && x0=$(cpu_of "$X_PID")
  sleep "$seconds"
  c1=$(cpu_of "$game")
  [ -n "${X_PID:-}" ] && x1=$(cpu_of "$X_PID")
  kill "$game"
  wait "$game" 2>/dev/null || true
  game=""
  cores=$(awk -v d=$((c1 - c0)) -v t="$tick" -v s="$seconds" 'BEGIN{printf "%.3f", d / t / s}')
  line="run $((i + 1)): game $cores cores"
  [ -n "${X_PID:-}" ] && line+=", X server $(awk -v d=$((x1 - x0)) -v t="$tick" -v s="$seconds" 'BEGIN{printf "%.3f", d / t / s}') cores"
  echo "$line"
  results+=("$cores")
done
median=$(printf '%s\n' "${results[@]}" | sort -g | awk '{a[NR]=$1} END{print (NR % 2 ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2)}')
echo "level $level, ${seconds} s at rest, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg): median $median cores"
