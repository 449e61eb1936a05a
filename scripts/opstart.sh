#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a pupil waits for: from exec to the first frame the X server holds, the
# real program (build/release/app/tallomat, as a user runs it) against a floor
# window of the same plain widgets, on a bare X server (Xvfb, no window
# manager, no platform chosen, so both run on xcb). The two are started in
# turn, interleaved, each with a fresh HOME; the medians, their ratios and the
# peak resident memory are printed, and the median of the ratio within each
# round (Tallomat and the floor started one right after the other), which a
# drift in the machine's load hardly moves.
# Usage: scripts/opstart.sh [runs] [program]
#   runs: default 40; program: default build/release/app/tallomat (give the
#   installed /usr/bin/tallomat to time the package's binary)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
programma=${2:-build/release/app/tallomat}

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tallomat opstart_vloer beeldmeter >/dev/null

werk=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$werk/scherm" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$werk"' EXIT
for _ in $(seq 100); do [ -s "$werk/scherm" ] && break; sleep 0.05; done
# No platform chosen, as a user starts it: Tallomat hands Qt its own list,
# X11 first, and Qt picks X11 for the floor when no Wayland display is
# named.
export DISPLAY=":$(cat "$werk/scherm")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

bin=build/release
meet() {  # meet <label> <program> [args]: one start, appended to $werk/<label>
  local label=$1 thuis
  shift
  thuis=$(mktemp -d "$werk/thuis.XXXXXX")
  chmod 700 "$thuis"
  HOME=$thuis XDG_RUNTIME_DIR=$thuis "$bin/bench/beeldmeter" "$@" >>"$werk/$label"
  rm -rf "$thuis"
}

meet opwarmen "$programma"
meet opwarmen "$bin/bench/opstart_vloer" --blijf
for i in $(seq "$runs"); do
  # Alternate who goes first, so a drift in the machine's load hits both alike.
  if ((i % 2)); then
    meet tallomat "$programma"
    meet vloer "$bin/bench/opstart_vloer" --blijf
  else
    meet vloer "$bin/bench/opstart_vloer" --blijf
    meet tallomat "$programma"
  fi
done

midden() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
mediaan() { cut -d' ' -f"$2" "$1" | midden; }  # mediaan <file> <column>
rondes() { paste -d' ' "$werk/tallomat" "$werk/vloer" | awk -v k="$1" '{ print $k / $(k + 3) }' | midden; }
awk -v n="$runs" -v prog="$programma" \
  -v tk="$(mediaan "$werk/tallomat" 1)" -v vk="$(mediaan "$werk/vloer" 1)" \
  -v tb="$(mediaan "$werk/tallomat" 2)" -v vb="$(mediaan "$werk/vloer" 2)" \
  -v tg="$(mediaan "$werk/tallomat" 3)" -v vg="$(mediaan "$werk/vloer" 3)" \
  -v rk="$(rondes 1)" -v rb="$(rondes 2)" 'BEGIN {
  printf "%s against the floor, %d runs of each, interleaved; medians from exec\n", prog, n
  printf "window mapped: tallomat %6.1f ms, floor %6.1f ms, ratio %.3f\n", tk, vk, tk / vk
  printf "first frame:   tallomat %6.1f ms, floor %6.1f ms, ratio %.3f\n", tb, vb, tb / vb
  printf "peak RSS:      tallomat %6.1f MB, floor %6.1f MB, ratio %.3f\n", tg / 1024, vg / 1024, tg / vg
  printf "within a round, median ratio: window mapped %.3f, first frame %.3f\n", rk, rb
}'
