#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the engine's fuzz targets with clang and runs them one after another.
#   scripts/fuzz.sh [seconds-per-target] [target...]
# Targets: lezen_fuzz aanvaarding_fuzz antwoord_fuzz trekking_fuzz (default: all).
# Each target grows its corpus in build/fuzz/corpus/<target>, starting from the
# committed seeds in engine/fuzz/seeds/<target>; a finding lands in
# build/fuzz/findings/<target>/ and makes the script exit non-zero; once
# fixed, keep it as a case in engine/fuzz/seeds/<target>: every build's ctest
# replays those folders through the targets (the <target>_fuzz_corpus tests).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds-per-target] [target...]" >&2
  exit 2
fi
all=(lezen_fuzz aanvaarding_fuzz antwoord_fuzz trekking_fuzz)
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all[@]}")
for t in "${targets[@]}"; do
  if [[ ! " ${all[*]} " =~ " $t " ]]; then
    echo "unknown target '$t'; known: ${all[*]}" >&2
    exit 2
  fi
done

build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja \
  -DTALLOMAT_FUZZ=ON -DTALLOMAT_WINDOW=OFF -DTALLOMAT_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2 --target "${targets[@]}"

found=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  findings=$build/findings/$t
  log=$build/logs/$t.log
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  cp -n engine/fuzz/seeds/$t/* "$corpus"/
  options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=30 -artifact_prefix="$findings/")
  # The drawing target reads its input as draws, not as text.
  [ "$t" != trekking_fuzz ] && options+=(-dict=engine/fuzz/getallen.dict)

  echo "=== $t: ${seconds} s"
  rc=0
  "$build/engine/fuzz/$t" "${options[@]}" "$corpus" >"$log" 2>&1 || rc=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$rc" -eq 0 ]; then
    echo "$t: ${runs:-?} executions, nothing found"
  else
    found=1
    echo "$t: FOUND something after ${runs:-?} executions (exit $rc); log $log"
    grep -E '^\*\*\*|ERROR: |SUMMARY: |Test unit written to' "$log" | head -n 10 || true
  fi
done
exit "$found"
