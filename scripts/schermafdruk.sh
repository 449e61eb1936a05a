#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a bare X server (Xvfb, xcb platform) and saves a
# screenshot of the window once its first exercise is on screen.
# Usage: scripts/schermafdruk.sh [output.png] [scale]
#   (default: build/schermafdruk.png, scale 1; a scale such as 1.25 or 2 is
#   the device pixel ratio, QT_SCALE_FACTOR)
set -euo pipefail
cd "$(dirname "$0")/.."
uit=${1:-build/schermafdruk.png}
schaal=${2:-1}
convert=/usr/bin/convert
# The screen, and the last column of the minuend (where the first exercise
# shows), in device pixels.
read -r schermmaat kolom < <(awk -v s="$schaal" 'BEGIN {
  printf "%dx%dx24 %dx%d+%d+%d\n", 1024*s+0.5, 768*s+0.5, 24*s+0.5, 40*s+0.5, 521*s+0.5, 248*s+0.5 }')

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tallomat
source scripts/xscherm.sh
start_x "$schermmaat"

QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$schaal XDG_RUNTIME_DIR=$xscherm_werk build/release/app/tallomat &
achtergrond
venster=$(tallomat_venster "$!") || { echo "the window did not appear"; exit 1; }
oefening_getoond() {
  [ "$(xwd -silent -id "$venster" | "$convert" xwd:- -crop "$kolom" +repage \
    -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)" -gt 100 ]
}
wacht 100 oefening_getoond || { echo "no exercise on screen"; exit 1; }
mkdir -p "$(dirname "$uit")"
xwd -silent -id "$venster" | "$convert" xwd:- "$uit"
echo "$uit"
