#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Which Qt source scripts/qt-windows.sh finds, on a machine whose apt sources
# are a small archive made here (APT_CONFIG) and whose host tools have the
# version each case gives (DPKG_ADMINDIR): the exact version from whichever
# suite has it, the release or -updates; after a point release the machine
# has not installed, the newest revision of the same Qt, saying so; no
# revision of that Qt, a message naming what was found, and exit 1. The
# machine's own apt configuration is not touched.
# Usage: tests/qtbron.sh
set -euo pipefail
hier=$(cd "$(dirname "$0")/.." && pwd)
werk=$(mktemp -d)
trap 'rm -rf "$werk"' EXIT
chmod 755 "$werk"
archief=$werk/archief

# A suite $1 of the archive with the qt6-base sources of versions $2...
suite() {
  local s=$1 v map=$archief/dists/$1
  shift
  mkdir -p "$map/main/source"
  for v; do
    printf 'Package: qt6-base\nBinary: qt6-base-dev-tools\nVersion: %s\nArchitecture: any\n' "$v"
    printf 'Format: 3.0 (quilt)\nDirectory: pool/main/q/qt6-base\nFiles:\n'
    printf ' d41d8cd98f00b204e9800998ecf8427e 0 qt6-base_%s.dsc\n\n' "$v"
  done >"$map/main/source/Sources"
  { printf 'Suite: %s\nCodename: %s\nComponents: main\nArchitectures: amd64\nSHA256:\n' "$s" "$s"
    printf ' %s %s main/source/Sources\n' "$(sha256sum <"$map/main/source/Sources" | cut -d' ' -f1)" \
      "$(stat -c %s "$map/main/source/Sources")"; } >"$map/Release"
}
# The machine: its sources (binary ones, as a machine has), apt's state of
# its own, unsigned archives allowed, since this one is made here.
mkdir -p "$werk/apt/lists/partial" "$werk/apt/cache/archives/partial" "$werk/dpkg/updates"
printf 'deb file://%s bookworm main\ndeb file://%s bookworm-updates main\n' "$archief" "$archief" >"$werk/apt/sources.list"
cat >"$werk/apt/apt.conf" <<CONF
Dir::Etc::SourceList "$werk/apt/sources.list";
Dir::Etc::SourceParts "/dev/null";
Dir::State::Lists "$werk/apt/lists";
Dir::Cache "$werk/apt/cache";
Acquire::AllowInsecureRepositories "true";
CONF
export APT_CONFIG=$werk/apt/apt.conf DPKG_ADMINDIR=$werk/dpkg XDG_CACHE_HOME=$werk/cache
# The host tools installed at version $1.
host_tools() {
  printf 'Package: qt6-base-dev-tools\nStatus: install ok installed\nMaintainer: x <x@x>\nVersion: %s\nArchitecture: amd64\nDescription: x\n\n' "$1" \
    >"$werk/dpkg/status"
}

fouten=0
# geval <what> <installed> <release versions> -- <updates versions> -- <exit> <texts expected>
geval() {
  local wat=$1 geinstalleerd=$2 release=() updates=() uit rc=0 status tekst goed
  shift 2
  while [ "$1" != -- ]; do release+=("$1"); shift; done; shift
  while [ "$1" != -- ]; do updates+=("$1"); shift; done; shift
  rm -rf "$archief"
  suite bookworm "${release[@]}"
  suite bookworm-updates "${updates[@]}"
  host_tools "$geinstalleerd"
  uit=$("$hier/scripts/qt-windows.sh" --source 2>&1) || rc=$?
  status=$1
  shift
  goed=$([ "$rc" = "$status" ] && echo ja)
  for tekst; do grep -qF "$tekst" <<<"$uit" || goed=""; done
  if [ -n "$goed" ]; then echo "ok: $wat"
  else echo "FAIL: $wat: exit $rc, said: $uit"; fouten=$((fouten + 1)); fi
}
geval "the release's version" 6.4.2+dfsg-10 6.4.2+dfsg-10 -- 6.4.2+dfsg-10+deb12u1 -- \
  0 "Qt's source: qt6-base 6.4.2+dfsg-10 from bookworm/main"
geval "a version from -updates" 6.4.2+dfsg-10+deb12u1 6.4.2+dfsg-10 -- 6.4.2+dfsg-10+deb12u1 -- \
  0 "Qt's source: qt6-base 6.4.2+dfsg-10+deb12u1 from bookworm-updates/main"
geval "a point release not installed" 6.4.2+dfsg-10 6.4.2+dfsg-10+deb12u2 6.4.2+dfsg-10+deb12u1 -- -- \
  0 "Qt's source: qt6-base 6.4.2+dfsg-10+deb12u2 from bookworm/main" "the host tools here are 6.4.2+dfsg-10,"
geval "another Qt only" 6.4.2+dfsg-10 6.5.0-1 -- -- \
  1 "Qt's source qt6-base 6.4.2+dfsg-10 (the version of this machine's qt6-base-dev-tools) is in none" \
  "They have qt6-base 6.5.0-1 bookworm/main"
[ "$fouten" -eq 0 ] && echo "all source cases passed" || { echo "$fouten case(s) failed"; exit 1; }
