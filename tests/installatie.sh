#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a temporary prefix and checks what lands there:
# exactly the program and its desktop files (no test or benchmark program),
# a desktop entry and metainfo that the desktop's own validators accept,
# and an icon of every listed size drawn at that size.
# Usage: tests/installatie.sh path/to/build
set -euo pipefail
source "$(dirname "$0")/../scripts/vereist.sh"
vereist cmake readelf desktop-file-validate appstreamcli file man
bouw=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$bouw" --prefix "$prefix" >/dev/null

id=be.brenvoort.Tallomat
verwacht=(
  bin/tallomat
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/man/man6/tallomat.6.gz
  share/doc/tallomat/LICENSE
  share/doc/tallomat/LICENSE.Liberation
  share/doc/tallomat/copyright
  share/doc/tallomat/changelog.Debian.gz
)
maten=(16 22 24 32 48 64 128 256)
for m in "${maten[@]}"; do verwacht+=("share/icons/hicolor/${m}x${m}/apps/$id.png"); done

fouten=0
fout() { echo "FAIL: $*"; fouten=$((fouten + 1)); }

gevonden=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
gewenst=$(printf '%s\n' "${verwacht[@]}" | sort)
if [ "$gevonden" != "$gewenst" ]; then
  fout "installed files differ from the list:"
  diff <(echo "$gewenst") <(echo "$gevonden") || true
fi
[ -x "$prefix/bin/tallomat" ] || fout "bin/tallomat is not executable"
# Only the system's libraries: no search path of its own.
! readelf -d "$prefix/bin/tallomat" | grep -q 'RPATH\|RUNPATH' || fout "bin/tallomat carries a library search path"

desktop-file-validate "$prefix/share/applications/$id.desktop" || fout "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fout "metainfo"

# The entry's command and icon are what was installed.
entry=$prefix/share/applications/$id.desktop
grep -qx 'Exec=tallomat' "$entry" || fout "Exec is not the installed program"
grep -qx "Icon=$id" "$entry" || fout "Icon is not the installed icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$prefix/share/metainfo/$id.metainfo.xml" \
  || fout "metainfo does not launch the desktop entry"

for m in "${maten[@]}"; do
  icoon=$prefix/share/icons/hicolor/${m}x${m}/apps/$id.png
  [ -f "$icoon" ] || continue
  file -b "$icoon" | grep -q "^PNG image data, $m x $m, 8-bit/color RGBA" || fout "icon ${m}px: $(file -b "$icoon")"
done

# The manual page renders without a warning from groff.
waarschuwingen=$(man --warnings -l "$prefix/share/man/man6/tallomat.6.gz" 2>&1 >/dev/null) || fout "man page does not render"
[ -z "$waarschuwingen" ] || fout "man page: $waarschuwingen"

[ "$fouten" -eq 0 ] && echo "install checks passed" || { echo "$fouten check(s) failed"; exit 1; }
