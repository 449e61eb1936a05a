#!/usr/bin/env bash
# Starts the real program on a bare X server (Xvfb, xcb platform) and saves a
# screenshot of the window with its first exercise.
# Usage: scripts/schermafdruk.sh [output.png]   (default: build/schermafdruk.png)
set -euo pipefail
cd "$(dirname "$0")/.."
uit=${1:-build/schermafdruk.png}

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
Xvfb "$scherm" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$prog" "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$scherm" >/dev/null 2>&1 && break; sleep 0.1; done

DISPLAY=$scherm QT_QPA_PLATFORM=xcb build/release/app/tallomat &
prog=$!
sleep 2
mkdir -p "$(dirname "$uit")"
# The window is centred on the 1024 x 768 screen; cut it out.
DISPLAY=$scherm xwd -root -silent | /usr/bin/convert xwd:- -crop 922x696+51+36 +repage "$uit"
echo "$uit"
