#!/usr/bin/env bash
# The long monkey run: EVENTS random inputs (default 1 000 000) under the address and
# undefined-behaviour sanitizers, split over SHARDS parallel runs with seeds SEED, SEED+1, ...
# each on a data folder of its own. Prints each shard's report and the total; exits 1 when
# any shard found something or a sanitizer stopped it.
#
#   scripts/monkey.sh [EVENTS] [SHARDS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
shards=${2:-4}
seed=${3:-1}
scripts/setup.sh test  # the asan preset builds the tests too
cmake --preset asan >/dev/null
cmake --build build/asan --target outwit -j "${JOBS:-4}"
work=$(mktemp -d "${TMPDIR:-/tmp}/outwit-monkey.XXXXXX")
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/cmake/lsan.supp:print_suppressions=0}
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
per=$(( (events + shards - 1) / shards ))
start=$(date +%s)
pids=()
for ((i = 0; i < shards; i++)); do
  build/asan/src/player/outwit --headless --monkey "$per" --seed $((seed + i)) --data-dir "$work/data$i" \
    >"$work/shard$i.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((i = 0; i < shards; i++)); do
  status=0
  wait "${pids[$i]}" || status=$?
  echo "--- shard $i (seed $((seed + i))), exit $status"
  cat "$work/shard$i.log"
  [ "$status" -eq 0 ] || failed=1
done
echo "monkey: $((per * shards)) events in $shards shards under ASan/UBSan, $(( $(date +%s) - start )) s, $([ $failed -eq 0 ] && echo 'no findings' || echo 'FINDINGS (see above)')"
exit $failed
