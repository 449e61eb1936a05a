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
# Qt's source is Debian's, of the version of the host tools installed here,
# from whichever suite of this machine's own apt sources has it (the release,
# -updates or -security); after a point release this machine has not
# installed yet, the archive has only the newer revision of the same Qt
# version, and that is taken, saying so.
#
# Usage: scripts/qt-windows.sh          build if needed; prints the prefix
#        scripts/qt-windows.sh --where  prints the prefix if it is built
#        scripts/qt-windows.sh --source says which source a build would take,
#                                       or why there is none (exit 1), or
#                                       that this Qt is built already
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

# The source packages of the suites of this machine's own apt sources, in
# apt lists of its own under $1: the machine's apt configuration stays
# untouched. Every suite configured, whether or not the machine's lists have
# it (a machine may have dropped them), but those the lists say are not
# Debian's. Sets bron_versie and bron_plek to the source chosen for the host
# tools' version $versie, or says why there is none.
bron_zoeken() {
  local map=$1 lijst debian uri suite comp
  mkdir -p "$map/lists/partial" "$map/cache/archives/partial"
  local velden='$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)'
  lijst=$(comm -23 <(apt-get indextargets --no-release-info --format "$velden" | sort -u) \
    <(apt-get indextargets --format "\$(ORIGIN) $velden" | awk '$1 != "Debian" && $1 != "$(ORIGIN)"' \
      | cut -d' ' -f2- | sort -u) | awk '$1 == "deb" {print $2, $3, $4}')
  debian=$(apt-get indextargets --format "\$(ORIGIN) $velden" | awk '$1 == "Debian" {print $3, $4, $5}')
  while read -r uri suite comp; do
    [ -n "$uri" ] || continue
    printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$comp"
    ! grep -qxF "$uri $suite $comp" <<<"$debian" ||
      echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    echo
  done <<<"$lijst" >"$map/bronnen.sources"
  if ! grep -q '^URIs:' "$map/bronnen.sources"; then
    echo "no suite among this machine's apt sources (apt-get indextargets)"; return 1
  fi
  apt=(-q -o Dir::Etc::SourceList="$map/bronnen.sources"
    -o Dir::Etc::SourceParts=/dev/null -o Dir::State::Lists="$map/lists"
    -o Dir::Cache="$map/cache" -o Dir::State::Status=/var/lib/dpkg/status)
  # A suite that cannot be reached is no reason to give up while another
  # has the source; apt's words are shown when none has it.
  apt-get "${apt[@]}" update >"$map/update.log" 2>&1 || true
  local gevonden v
  gevonden=$(apt-cache "${apt[@]}" madison qt6-base 2>/dev/null | awk -F'[|]' '$3 ~ / Sources *$/ {
    gsub(/ /, "", $2); split($3, d, " "); print $2, d[2], d[1] }')
  bron_versie=$(awk -v v="$versie" '$1 == v {print $1; exit}' <<<"$gevonden")
  if [ -z "$bron_versie" ]; then
    # The same Qt, another Debian revision: the newest of those.
    while read -r v _; do
      [ -n "$v" ] && [ "${v%-*}" = "${versie%-*}" ] || continue
      if [ -z "$bron_versie" ] || dpkg --compare-versions "$v" gt "$bron_versie"; then bron_versie=$v; fi
    done <<<"$gevonden"
  fi
  if [ -z "$bron_versie" ]; then
    echo "Qt's source qt6-base $versie (the version of this machine's qt6-base-dev-tools) is in none"
    echo "of this machine's apt sources' suites: $(awk '{print $1, $2}' <<<"$lijst" | paste -sd, | sed 's/,/, /g')."
    if [ -n "$gevonden" ]; then echo "They have qt6-base $(paste -sd';' <<<"$gevonden" | sed 's/;/; /g')."
    else echo "They have no qt6-base source at all. apt-get update said:"; grep -E '^(E|W|Err):' "$map/update.log" | grep -v unsandboxed || true; fi
    echo "Install the host tools of a version found (apt-get update && apt-get install qt6-base-dev-tools)."
    return 1
  fi
  bron_plek=$(awk -v v="$bron_versie" '$1 == v {print $2 " (" $3 ")"; exit}' <<<"$gevonden")
}

# Says the source chosen.
bron_zeggen() {
  if [ "$bron_versie" = "$versie" ]; then
    echo "Qt's source: qt6-base $bron_versie from $bron_plek, the version of the host tools"
  else
    echo "Qt's source: qt6-base $bron_versie from $bron_plek; the host tools here are $versie, the same Qt" \
      "(the archive no longer has $versie)"
  fi
}

if [ "${1:-}" = --source ] && gebouwd >/dev/null; then
  echo "built already, in $prefix"; exit 0
fi
gebouwd && exit 0
if [ "${1:-}" = --where ]; then
  echo "no Windows Qt at $prefix yet: run scripts/qt-windows.sh" >&2; exit 1
fi
if [ "${1:-}" = --source ]; then
  kijk=$(mktemp -d)
  trap 'rm -rf "$kijk"' EXIT
  chmod 755 "$kijk"
  bron_zoeken "$kijk" && bron_zeggen
  exit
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

begin=$SECONDS
mkdir -p "$werk/bron"
bron_zoeken "$werk/apt"
bron_zeggen
(cd "$werk/bron" && apt-get "${apt[@]}" source --only-source "qt6-base=$bron_versie" >/dev/null)
src=$(find "$werk/bron" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
echo "source $bron_versie fetched and unpacked in $((SECONDS - begin)) s"
for p in "${patches[@]}"; do
  patch -d "$src" -p1 --quiet <"$p"
done

begin=$SECONDS
doel=$werk/prefix
nice -n 5 cmake -S "$src" -B "$werk/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$doel" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
  "${opties[@]}" >"$werk/configure.log" 2>&1 || { tail -n 60 "$werk/configure.log"; exit 1; }
nice -n 5 cmake --build "$werk/build" --parallel 2 >"$werk/build.log" 2>&1 \
  || { grep -B5 -A20 -m3 'FAILED\|error:' "$werk/build.log" | head -n 120; exit 1; }
cmake --install "$werk/build" >/dev/null
echo "Qt for Windows built in $((SECONDS - begin)) s, $(du -sh "$doel" | cut -f1) installed"
mv -T "$doel" "$prefix"
echo "$prefix" >&3
