#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows once, from Debian's own source package of the
# Qt this machine has (the host tools moc, uic and rcc come from Debian's
# qt6-base-dev-tools of the same version), with Debian's MinGW-w64. Only what
# the program and its tests use: Core, Gui, Widgets, Test and the windows
# platform plugin.
#
# The result is cached outside the clone, in ~/.cache/tallomat/, keyed by the
# Qt version, the configure options below, the patches in scripts/qt-windows/,
# the toolchain file and the compiler's version; it is reused while the key
# holds. It is built in a temporary folder and renamed when complete, so an
# interrupted build is never taken for a finished one.
#
# Usage: scripts/qt-windows.sh          build if needed; prints the prefix
#        scripts/qt-windows.sh --where  prints the prefix if it is built
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
toolchain=$hier/cmake/mingw-w64.cmake
patches=("$hier"/scripts/qt-windows/*.patch)

# Only what is used is built. Wintab's headers are not in Debian's source, so
# tablet events are off; Direct2D needs a second platform plugin nobody uses.
# OpenGL stays on: Qt 6.4.2's windows plugin does not compile without it
# (qwindowswindow.cpp uses its context unguarded).
opties=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF -DFEATURE_freetype=OFF
  -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_sql_sqlite=OFF
)

versie=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
compiler=$(x86_64-w64-mingw32-g++-posix --version | head -n1)
# A patch's licence line is not part of what it changes.
sleutel=$( { echo "$versie"; echo "$compiler"; printf '%s\n' "${opties[@]}"
  cat "$toolchain"; grep -hv '^# SPDX-License-Identifier:' "${patches[@]}"; } | sha256sum | cut -c1-16)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/tallomat
prefix=$cache/qt-${versie%%+*}-windows-$sleutel

# Prints the prefix if this Qt is built there.
gebouwd() { [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && echo "$prefix"; }
gebouwd && exit 0
if [ "${1:-}" = --where ]; then
  echo "no Windows Qt at $prefix yet: run scripts/qt-windows.sh" >&2; exit 1
fi

mkdir -p "$cache"
# One build at a time. ./test.sh starts one early at idle priority; its
# Windows stage then comes here too, waits for that build and takes its
# result instead of building the same Qt a second time beside it.
exec 9>"$cache/qt-windows.lock"
if ! flock -n 9; then
  echo "waiting for the build of this Qt that is already running" >&2
  flock 9
  gebouwd && exit 0
  echo "that build did not finish; building it here" >&2
fi
# Whoever holds the lock is the only builder: any other build folder was left
# by a build that was killed.
rm -rf "$cache"/bouw.*
werk=$(mktemp -d "$cache/bouw.XXXXXX")
chmod 755 "$werk"   # apt fetches the source as its own user
trap 'rm -rf "$werk"' EXIT
exec 3>&1 1>&2   # the prefix alone goes to standard output

# The source from the same archive as the machine's apt sources, without
# touching the machine's apt configuration: a private sources file, lists and
# cache.
. /etc/os-release
mkdir -p "$werk/apt/lists/partial" "$werk/apt/cache/archives/partial" "$werk/bron"
cat >"$werk/apt/bronnen.sources" <<BRON
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
BRON
apt=(apt-get -q -o Dir::Etc::SourceList="$werk/apt/bronnen.sources"
  -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$werk/apt/lists"
  -o Dir::Cache="$werk/apt/cache" -o Dir::State::Status=/var/lib/dpkg/status)
begin=$SECONDS
"${apt[@]}" update >/dev/null
(cd "$werk/bron" && "${apt[@]}" source --only-source "qt6-base=$versie" >/dev/null)
src=$(find "$werk/bron" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
echo "source $versie fetched and unpacked in $((SECONDS - begin)) s"
for p in "${patches[@]}"; do
  patch -d "$src" -p1 --quiet <"$p"
done

begin=$SECONDS
doel=$werk/prefix
nice -n 5 cmake -S "$src" -B "$werk/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$doel" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  "${opties[@]}" >"$werk/configure.log" 2>&1 || { tail -n 60 "$werk/configure.log"; exit 1; }
nice -n 5 cmake --build "$werk/build" --parallel 2 >"$werk/build.log" 2>&1 \
  || { grep -B5 -A20 -m3 'FAILED\|error:' "$werk/build.log" | head -n 120; exit 1; }
cmake --install "$werk/build" >/dev/null
echo "Qt for Windows built in $((SECONDS - begin)) s, $(du -sh "$doel" | cut -f1) installed"
mv -T "$doel" "$prefix"
echo "$prefix" >&3
