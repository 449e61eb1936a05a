#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, made and tried on this Debian machine: Qt for Windows
# (built once into a cache, scripts/qt-windows.sh), the program, its engine,
# rules and window tests cross-built with MinGW-w64 (the `windows` preset),
# the tests run under wine on Xvfb on Qt's windows platform, the installer
# and the zip made, and the installer tried as a school installs it
# (tests/wine.sh). Needs the Linux Release build for the first frame.
# Usage: scripts/windows.sh
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
cd "$(dirname "$0")/.."
scripts/setup.sh

# Where Qt's source would come from, in every case a machine meets.
tests/qtbron.sh

begin=$SECONDS
qt=$(scripts/qt-windows.sh)
echo "Qt for Windows: $qt ($((SECONDS - begin)) s)"

begin=$SECONDS
cmake --preset windows >/dev/null
cmake --build --preset windows
cmake --build --preset windows --target tallomat_windows
versie=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/windows/CMakeCache.txt)
installer=build/windows/tallomat-$versie-setup.exe
ls -l "$installer" "build/windows/tallomat-$versie-windows.zip"
echo "Windows build in $((SECONDS - begin)) s"

begin=$SECONDS
source scripts/xscherm.sh
source tests/wijn.sh
wijn_prefix "$xscherm_werk/prefix"
start_x
# Wine waits for a window manager's word each time a window is hidden, two
# seconds when none answers: each window test's window, hundreds of times.
start_metacity
# The tests find Qt's and MinGW's libraries on wine's search path; Qt finds its
# plugins beside its own libraries. The installed program has only its own
# folder.
runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
WINEPATH="$qt/bin;$runtime;$pthread" ctest --preset windows
wijn_stop
echo "tests under wine in $((SECONDS - begin)) s"

begin=$SECONDS
cmake --build --preset release --target tallomat >/dev/null
TALLOMAT_UIT=build/windows tests/wine.sh "$installer" build/release/app/tallomat build/windows/meldingslezer.exe
echo "installer tried under wine in $((SECONDS - begin)) s"
