#!/usr/bin/env bash
# Start-up of the real window against a floor of the same plain widgets, on a
# bare X server (Xvfb, xcb): medians with hyperfine, peak resident memory with
# /usr/bin/time -v, and the ratios Tallomat / floor.
# Usage: scripts/opstart.sh [runs]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target opstart_tallomat opstart_vloer

scherm=:96
Xvfb "$scherm" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$scherm" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$scherm QT_QPA_PLATFORM=xcb

bin=build/release/bench
json=$(mktemp)
hyperfine -N --warmup 3 --runs "$runs" --export-json "$json" \
  -n tallomat "$bin/opstart_tallomat" -n vloer "$bin/opstart_vloer" >/dev/null

piek() {  # median peak RSS in kB over 9 runs
  for _ in $(seq 9); do
    /usr/bin/time -v "$1" 2>&1 >/dev/null | awk '/Maximum resident set size/ {print $6}'
  done | sort -n | sed -n 5p
}
mt=$(piek "$bin/opstart_tallomat")
mv=$(piek "$bin/opstart_vloer")

python3 - "$json" "$mt" "$mv" <<'PY'
import json, sys
d = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
t, v = d["tallomat"]["median"] * 1000, d["vloer"]["median"] * 1000
mt, mv = int(sys.argv[2]), int(sys.argv[3])
print(f"first frame, median: tallomat {t:.1f} ms, floor {v:.1f} ms, ratio {t / v:.3f}")
print(f"peak RSS, median:    tallomat {mt / 1024:.1f} MB, floor {mv / 1024:.1f} MB, ratio {mt / mv:.3f}")
PY
rm -f "$json"
