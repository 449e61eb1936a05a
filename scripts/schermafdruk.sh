#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a bare X server (Xvfb, xcb platform) and saves a
# screenshot of the window with its first exercise.
# Usage: scripts/schermafdruk.sh [output.png] [scale]
#   (default: build/schermafdruk.png, scale 1; a scale such as 1.25 or 2 is
#   the device pixel ratio, QT_SCALE_FACTOR)
set -euo pipefail
cd "$(dirname "$0")/.."
uit=${1:-build/schermafdruk.png}
schaal=${2:-1}
# The screen and the window's place on it, in device pixels.
read -r schermmaat uitsnede < <(awk -v s="$schaal" 'BEGIN {
  printf "%dx%dx24 %dx%d+%d+%d\n", 1024*s+0.5, 768*s+0.5, 922*s+0.5, 696*s+0.5, 51*s+0.5, 36*s+0.5 }')

scripts/setup.sh
need=()
command -v xwd >/dev/null || need+=(x11-apps)
[ -x /usr/bin/convert ] || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

cmake --preset release >/dev/null
cmake --build --preset release --target tallomat

scherm=:97
Xvfb "$scherm" -screen 0 "$schermmaat" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$prog" "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$scherm" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$scherm QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$schaal build/release/app/tallomat &
prog=$!
sleep 2
mkdir -p "$(dirname "$uit")"
# The window is centred on the screen (1024 x 768 at scale 1); cut it out.
DISPLAY=$scherm xwd -root -silent | /usr/bin/convert xwd:- -crop "$uitsnede" +repage "$uit"
echo "$uit"
