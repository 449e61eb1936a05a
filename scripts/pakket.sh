#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the Release build, checks it with lintian
# (errors fail, warnings are shown), installs it on this machine the way an
# administrator does (apt-get install ./tallomat_….deb, which resolves its
# Depends from the archive), validates the installed desktop entry and
# metainfo, and starts the installed program by its menu entry's command
# under Xvfb until its window shows. The package stays installed.
# Usage: scripts/pakket.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
source scripts/xscherm.sh

cmake --preset release >/dev/null
cmake --build --preset release --target tallomat tallomat_dist
# cpack straight away: the `package` target would first build every test
# and benchmark, which the package does not hold.
(cd build/release && cpack -G DEB 2>&1) | tail -n1
# The version and revision as dist/pakket.cmake gave them to CPack.
cpack_waarde() { sed -n "s/^set($1 \"\(.*\)\")\$/\1/p" build/release/CPackConfig.cmake; }
versie=$(cpack_waarde CPACK_PACKAGE_VERSION)
revisie=$(cpack_waarde CPACK_DEBIAN_PACKAGE_RELEASE)
pakket=$(realpath "build/release/tallomat_${versie}-${revisie}_amd64.deb")

echo "=== lintian"
lintian_rc=0
lintian --fail-on error --display-info "$pakket" >"$xscherm_werk/lintian.txt" 2>&1 || lintian_rc=$?
grep -v '^running with root' "$xscherm_werk/lintian.txt" || true
[ "$lintian_rc" -eq 0 ] || { echo "lintian reports errors"; exit 1; }

echo "=== apt-get install"
sudo_cmd=(); [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --reinstall "$pakket" >/dev/null
dpkg-query -W -f='${Status} ${Version}\n' tallomat | grep -qx "install ok installed $versie-$revisie" \
  || { echo "tallomat $versie-$revisie is not installed"; exit 1; }

echo "=== validation"
entry=/usr/share/applications/be.brenvoort.Tallomat.desktop
desktop-file-validate "$entry"
appstreamcli validate --no-net /usr/share/metainfo/be.brenvoort.Tallomat.metainfo.xml

echo "=== start from the menu entry"
# The Exec line as a launcher runs it: field codes dropped, PATH as a
# session has it (so the installed /usr/bin/tallomat, not the build tree).
opdracht=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUik]//g')
start_x
# shellcheck disable=SC2086  # the Exec line is a command with arguments
env -i PATH=/usr/local/bin:/usr/bin:/bin DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$xscherm_werk" $opdracht \
  >"$xscherm_werk/programma.log" 2>&1 &
achtergrond
pid=$!
venster=$(tallomat_venster "$pid") || { echo "the installed program showed no window"; cat "$xscherm_werk/programma.log"; exit 1; }
[ "$(readlink -f "/proc/$pid/exe")" = /usr/bin/tallomat ] || { echo "not the installed program: $(readlink -f "/proc/$pid/exe")"; exit 1; }
echo "window $venster: $(xwininfo -id "$venster" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
echo "package checks passed: $pakket"
