#!/usr/bin/env bash
# Fuzzes every parser of outside input: installs what fuzzing needs (clang and libFuzzer),
# builds every fuzz target of fuzz/CMakeLists.txt with the address and undefined-behaviour
# sanitizers, and runs each for SECONDS (default 60) from its seed corpus. New inputs go to
# a work folder per target (kept in build/fuzz-findings/); a crash stops the run with status 1
# and leaves the input beside it.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
case "$seconds" in
  '' | *[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]  (a whole number)" >&2; exit 2 ;;
esac
scripts/setup.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
# The build writes the list of its targets: the one list of what there is to fuzz.
mapfile -t targets < build/fuzz/fuzz/fuzz-targets.txt
echo "fuzz: ${#targets[@]} targets, ${seconds} s each: ${targets[*]}"
failed=()
for name in "${targets[@]}"; do
  work="build/fuzz-findings/$name"
  mkdir -p "$work"
  echo "fuzz: $name"
  if ! (cd "$work" && "../../fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 . \
          "../../../../fuzz/corpus/$name" 2>&1 | tail -n 12); then
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: findings in ${failed[*]} (the inputs are in build/fuzz-findings/<target>/)" >&2
  exit 1
fi
echo "fuzz: no findings in ${#targets[@]} targets"
