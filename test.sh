#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: first the normal build, then the
# engine and the rules as WebAssembly with their tests under Node, the page in
# three browsers, and the Debian package (built, checked, and tried in
# throwaway minimal Debian 12 and 13 roots, not installed here; the Debian 13
# root then builds the project and runs its tests without a display), then
# the sanitizer build, then the Windows build (Qt for Windows built once into
# ~/.cache/tallomat, the program and its tests cross-built, the tests and the
# installer tried under wine).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen

# Qt for Windows takes about half an hour of both processors when it is not
# cached yet. It starts building now, at idle priority, so that it takes only
# the processor time the stages before the Windows one leave unused (the
# screen-reader tests and the Debian roots mostly wait); the Windows stage
# then waits for it. It runs in a session of its own, to be stopped whole
# when this script ends early; where the kernel groups processes by session
# (autogroup), that group would have the same share as this script's, so it
# gets the lowest niceness too (measured: a build that had only idle priority
# took half of both processors from the Release and package stages).
mkdir -p build
# Whether Qt's source can be had is known in seconds; without it the Windows
# stage fails at the end, so it is said now, and the other stages still run.
qt_bron=0
scripts/qt-windows.sh --source 2>&1 | sed 's/^/Qt for Windows: /' || qt_bron=$?
[ "$qt_bron" = 0 ] || echo "Qt for Windows: its source cannot be had, so the Windows stage will fail"
laag=(chrt --idle 0)
"${laag[@]}" true 2>/dev/null || laag=(nice -n 19)
setsid bash -c '[ ! -w /proc/self/autogroup ] || echo 19 >/proc/self/autogroup
  exec "$@"' qt-vooraf "${laag[@]}" scripts/qt-windows.sh >build/qt-windows.log 2>&1 &
qt_vooraf=$!
trap 'kill -CONT -- "-$qt_vooraf" 2>/dev/null || true; kill -- "-$qt_vooraf" 2>/dev/null || true' EXIT
# The screen-reader tests wait on a real Orca, which on two processors lost
# its races while Qt's biggest libraries linked beside it, idle priority or
# not (the sanitizer build's Orca test ran into its 10 minutes): the Qt build
# is paused while they run.
zonder_qt() {
  kill -STOP -- "-$qt_vooraf" 2>/dev/null || true
  local rc=0
  "$@" || rc=$?
  kill -CONT -- "-$qt_vooraf" 2>/dev/null || true
  return "$rc"
}

for preset in release sanitize; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -LE orca
  zonder_qt ctest --preset "$preset" -L orca
  if [ "$preset" = release ]; then
    echo "=== web ==="
    cmake --preset web >/dev/null
    cmake --build --preset web
    ctest --preset web
    echo "=== page ==="
    scripts/web.sh
    zonder_qt scripts/webtest.sh
    echo "=== package ==="
    scripts/pakket.sh --build
  fi
done
echo "=== windows ==="
qt_klaar=0
wait "$qt_vooraf" || qt_klaar=$?
sed 's/^/Qt for Windows: /' build/qt-windows.log
[ "$qt_klaar" = 0 ] || { echo "Qt for Windows did not build"; exit 1; }
scripts/windows.sh
