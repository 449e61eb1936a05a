#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the Release build, checks it with lintian
# (errors fail, warnings are shown) and tries it where it must work: in a
# throwaway minimal Debian root (mmdebstrap --variant=minbase, from the same
# archive as this machine's own apt sources) of this machine's release, and
# in one of Debian 13, the current stable, from the same archive. Into each
# it is installed the way an administrator does (apt-get install
# ./tallomat_….deb, which resolves its Depends from the archive, Recommends
# left out). There the installed desktop entry and metainfo are validated,
# and the program is started by the menu entry's command against Xvfb with
# nothing but what the package pulled in: it must print nothing and show the
# same first frame, pixel for pixel, as the build tree's program. Each root
# is removed after its check; nothing is installed on this machine.
# With --build, the Debian 13 root, once the package has passed there, goes
# on to build the project and run its tests (scripts/wortelbouw.sh).
# Usage: scripts/pakket.sh [--build]
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
cd "$(dirname "$0")/.."
bouwen=0
case "${1:-}" in
  --build) bouwen=1 ;;
  "") ;;
  *) echo "usage: $0 [--build]" >&2; exit 2 ;;
esac
scripts/setup.sh
source scripts/xscherm.sh
werk=$xscherm_werk
convert=/usr/bin/convert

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
lintian --fail-on error --display-info "$pakket" >"$werk/lintian.txt" 2>&1 || lintian_rc=$?
grep -v '^running with root' "$werk/lintian.txt" || true
[ "$lintian_rc" -eq 0 ] || { echo "lintian reports errors"; exit 1; }

# The machine's own archive: its apt sources (one-line and deb822 files), as
# one-line entries for mmdebstrap. Other sources (a vendor's tools) stay out.
. /etc/os-release
bronnen() {
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] && sed -E -n 's/^[[:space:]]*deb[[:space:]]+(\[[^]]*\][[:space:]]+)?//p' "$f"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] && awk 'BEGIN { RS = ""; FS = "\n" } {
      delete v
      for (i = 1; i <= NF; i++) if ($i !~ /^#/ && match($i, /^[A-Za-z-]+:/)) {
        k = tolower(substr($i, 1, RLENGTH - 1)); v[k] = substr($i, RLENGTH + 1); gsub(/^[ \t]+|[ \t]+$/, "", v[k]) }
      if (v["enabled"] == "no" || v["types"] !~ /(^| )deb( |$)/) next
      n = split(v["uris"], u, " "); m = split(v["suites"], s, " ")
      for (a = 1; a <= n; a++) for (b = 1; b <= m; b++) print u[a], s[b], v["components"]
    }' "$f"
  done
}
# The entries for release $1: those of this machine's own release (its suite
# and the -updates and -security suites beside it), the release named anew.
spiegels_van() {
  bronnen | awk -v r="$VERSION_CODENAME" -v n="$1" \
    '$2 ~ "^" r "(-|$)" { sub("^" r, n, $2); print "deb " $0 }' | sort -u
}

start_x
# Waits for the program's window on this X server; prints its id.
venster_op_scherm() {
  local i id
  for ((i = 0; i < 150; i++)); do
    id=$(xdotool search --onlyvisible --name '^Tallomat v\.1\.1 \(QRD\)$' 2>/dev/null | head -n1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# The first frame: the window once the first exercise stands under its last
# column (dark pixels of the grid font), saved as PNG.
eerste_beeld() {
  local venster=$1 uit=$2
  getoond() {
    [ "$(xwd -silent -id "$venster" | "$convert" xwd:- -crop 24x40+521+248 +repage \
      -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)" -gt 100 ]
  }
  wacht 100 getoond || { echo "no exercise on screen"; return 1; }
  xwd -silent -id "$venster" | "$convert" xwd:- "$uit"
}
# Pixel for pixel, but for the exercise, which each start draws anew: the
# two numbers, the answer boxes under them and the text cursor in Tot11.
masker=(-fill black -draw 'rectangle 278,245 547,404')
# And what another release's Qt draws otherwise by itself, named: Qt 6.8's
# Fusion style (Debian 13) puts the settings group box's frame one pixel
# higher than Qt 6.4's: its top line and corners, rows 27 to 32.
declare -A eigen_tekening=([trixie]='rectangle 25,27 901,32')
# The session a desktop gives a launcher: no platform chosen, a home, a
# runtime directory, a UTF-8 locale (with none, Qt 6.8 says it switched to
# C.UTF-8 itself).
sessie=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME=/root LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/tmp/sessie)

echo "=== the build tree's first frame"
# The window must look the same whatever other fonts a machine has: this
# host may also have Debian's older "Liberation Sans" (fonts-liberation,
# which scripts/setup.sh installs as the browsers would), the roots have no
# Liberation at all.
for f in fonts-liberation fonts-liberation2; do
  v=$(dpkg-query -W -f='${Status} ${Version}' "$f" 2>/dev/null | sed -n 's/^install ok installed //p')
  echo "this host's $f: ${v:-not installed}"
done
# The build tree's program first, in a session of its own on this machine.
mkdir -m 700 "$werk/thuis" "$werk/sessie"
env -i PATH=/usr/bin:/bin HOME="$werk/thuis" LANG=C.UTF-8 DISPLAY="$DISPLAY" XDG_RUNTIME_DIR="$werk/sessie" \
  build/release/app/tallomat >"$werk/bouwboom.log" 2>&1 &
achtergrond
pid=$!
venster=$(venster_op_scherm "$pid") || { echo "the build tree's program showed no window"; cat "$werk/bouwboom.log"; exit 1; }
eerste_beeld "$venster" "$werk/bouwboom.png"
kill "$pid"; wait "$pid" 2>/dev/null || true

# The root of the release being tried; it goes, whatever happens (mmdebstrap
# has unmounted what it mounted, bubblewrap's mounts end with it).
wortel=
trap 'if [ -n "$wortel" ]; then rm -rf --one-file-system "$wortel"; fi; xscherm_opruimen' EXIT

# Tries the package in a fresh minimal root of Debian release $1, left in
# $wortel (with its package lists, for what else is to be installed there).
proef_in() {
  local release=$1 begin erbij entry opdracht pid venster programma_pid verschil
  local -a spiegels
  echo "=== a minimal Debian root: $release"
  mapfile -t spiegels < <(spiegels_van "$release")
  [ ${#spiegels[@]} -gt 0 ] || { echo "no $VERSION_CODENAME entry in this machine's apt sources"; exit 1; }
  printf '  %s\n' "${spiegels[@]}"
  wortel=$(mktemp -d "/var/tmp/tallomat-wortel-$release.XXXXXX")
  begin=$SECONDS
  mmdebstrap --quiet --variant=minbase --mode=root --skip=cleanup/apt/lists \
    --customize-hook='dpkg-query --root="$1" -W -f="\${Package}\n" >"$1/root/voor.txt"' \
    --customize-hook="copy-in '$pakket' /root" \
    --customize-hook="chroot \"\$1\" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ./root/$(basename "$pakket") >\"\$1/root/apt.log\" 2>&1 || { cat \"\$1/root/apt.log\"; exit 1; }" \
    "$release" "$wortel" "${spiegels[@]}"
  chroot "$wortel" dpkg-query -W -f='${Status} ${Version}\n' tallomat | grep -qx "install ok installed $versie-$revisie" \
    || { echo "tallomat $versie-$revisie is not installed in the root"; exit 1; }
  erbij=$(comm -13 <(sort "$wortel/root/voor.txt") <(chroot "$wortel" dpkg-query -W -f='${Package}\n' | sort) | wc -l)
  echo "root built and the package installed in $((SECONDS - begin)) s; apt-get pulled in $((erbij - 1)) packages besides tallomat"

  echo "=== validation ($release)"
  entry=$wortel/usr/share/applications/be.brenvoort.Tallomat.desktop
  desktop-file-validate "$entry"
  appstreamcli validate --no-net "$wortel/usr/share/metainfo/be.brenvoort.Tallomat.metainfo.xml"

  echo "=== start from the menu entry, in the root ($release)"
  # The Exec line as a launcher runs it: field codes dropped, PATH as a
  # session has it (so the installed /usr/bin/tallomat).
  opdracht=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUik]//g')
  # shellcheck disable=SC2086  # the Exec line is a command with arguments
  bwrap --bind "$wortel" / --proc /proc --dev /dev --tmpfs /tmp \
    --ro-bind /tmp/.X11-unix /tmp/.X11-unix --perms 0700 --dir /tmp/sessie \
    --die-with-parent "${sessie[@]}" $opdracht >"$werk/programma.log" 2>&1 &
  achtergrond
  pid=$!
  venster=$(venster_op_scherm "$pid") || { echo "the installed program showed no window"; cat "$werk/programma.log"; exit 1; }
  programma_pid=$(xprop -id "$venster" _NET_WM_PID | awk '{ print $NF }')
  # The very file the package put in the root, not one of this machine's.
  [ "$(stat -L -c %d:%i "/proc/$programma_pid/exe")" = "$(stat -c %d:%i "$wortel/usr/bin/tallomat")" ] \
    || { echo "not the program installed in the root: $(readlink "/proc/$programma_pid/exe")"; exit 1; }
  echo "window $venster of the root's /usr/bin/tallomat: $(xwininfo -id "$venster" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')"
  eerste_beeld "$venster" "$werk/wortel.png"
  if [ -s "$werk/programma.log" ]; then echo "the installed program printed:"; cat "$werk/programma.log"; exit 1; fi
  echo "nothing printed"

  local -a maskers=("${masker[@]}")
  [ -z "${eigen_tekening[$release]:-}" ] || maskers+=(-draw "${eigen_tekening[$release]}")
  "$convert" "$werk/bouwboom.png" "${maskers[@]}" "$werk/bouwboom.masker.png"
  "$convert" "$werk/wortel.png" "${maskers[@]}" "$werk/wortel.masker.png"
  verschil=$(compare -metric AE "$werk/bouwboom.masker.png" "$werk/wortel.masker.png" null: 2>&1) || true
  if [ "$verschil" != 0 ]; then
    cp "$werk/bouwboom.png" build/release/eerste-beeld-bouwboom.png
    cp "$werk/wortel.png" "build/release/eerste-beeld-$release.png"
    echo "first frames differ in $verschil pixels (build/release/eerste-beeld-*.png)"
    exit 1
  fi
  echo "first frame equals the build tree's, pixel for pixel${eigen_tekening[$release]:+ but for the group box frame named above}"
  kill "$pid"; wait "$pid" 2>/dev/null || true
}

# This machine's release, and Debian 13, the current stable.
releases=("$VERSION_CODENAME")
[ "$VERSION_CODENAME" = trixie ] || releases+=(trixie)
for release in "${releases[@]}"; do
  proef_in "$release"
  # One root for both: the package was tried first, in a root with nothing
  # else in it.
  if [ "$bouwen" = 1 ] && [ "$release" = trixie ]; then scripts/wortelbouw.sh "$wortel"; fi
  rm -rf --one-file-system "$wortel"
  wortel=
done
echo "package checks passed: $pakket"
