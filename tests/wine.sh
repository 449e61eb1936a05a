#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a school's administrator uses it, under wine on a
# bare X server: installed silently (/S) in a throwaway wine prefix, the
# program started from its Start-menu shortcut, one exercise done as a pupil
# does it (the numbers read off the window, the difference typed right to
# left, CONTROLEER held: the row turns green), the first frame compared with
# the Linux build's, and the silent uninstaller leaving nothing in Program
# Files, the Start menu or the list of installed apps. The prefix is removed
# at the end.
# Usage: tests/wine.sh tallomat-<version>-setup.exe path/to/linux/tallomat
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
installer=$(realpath "$1")
linux=$(realpath "$2")
for nodig in wine wineboot wineserver Xvfb xdotool xwd convert compare; do
  command -v "$nodig" >/dev/null || { echo "missing: $nodig (scripts/setup.sh installs it)"; exit 1; }
done
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/../scripts/xscherm.sh"
source "$hier/oefening.sh"
werk=$xscherm_werk
source "$hier/wijn.sh"
wijn_prefix "$werk/prefix"
fouten=0
fout() { echo "FAIL: $*"; fouten=$((fouten + 1)); }
ok() { echo "ok: $*"; }
start_x
# The Linux build's first frame, taken while its window is the only one:
# with no window manager, a window on top of it would be in the picture.
source "$hier/eerstebeeld.sh"
eerste_beeld_linux "$linux" "$werk/linux.png"

# --- install ---------------------------------------------------------------
programmamap=$WINEPREFIX/drive_c/Program\ Files/Tallomat
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
wijn "$installer" /S || fout "the installer ended with $?"
[ -f "$programmamap/tallomat.exe" ] && ok "installed in Program Files" || fout "no tallomat.exe in Program Files"
for nodig in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
  libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll uninstall.exe; do
  [ -f "$programmamap/$nodig" ] || fout "installed without $nodig"
done
[ -f "$menu/Tallomat.lnk" ] && ok "Start-menu entry Tallomat" || fout "no Tallomat.lnk in the Start menu"
# Listed under Windows' installed apps, with its version and its silent
# removal.
sleutel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallomat'
aangemeld() { wine reg query "$sleutel" /v "$1" 2>/dev/null | tr -d '\r' | grep -q "$2"; }
aangemeld DisplayVersion "$(basename "$installer" | sed 's/^tallomat-\(.*\)-setup\.exe$/\1/')" &&
  aangemeld QuietUninstallString 'uninstall.exe" /S' && ok "listed under installed apps" ||
  fout "not listed under installed apps: $(wine reg query "$sleutel" 2>&1 | tr -d '\r')"

# --- started from the Start menu -------------------------------------------
# `start` opens the shortcut as Explorer would.
wijn start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tallomat.lnk'
zichtbaar() {
  venster=$(xdotool search --onlyvisible --name '^Tallomat v\.1\.1 \(QRD\)$' 2>/dev/null | head -n1)
  [ -n "$venster" ]
}
wacht 300 zichtbaar || { echo "the installed program showed no window"; wijn_log; exit 1; }
maat=$(xwininfo -id "$venster" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$maat" = 922x696 ] && ok "window 922x696" || fout "window is $maat"
schot() { xwd -silent -id "$venster" | convert xwd:- "$1"; }
getoond() {
  [ "$(xwd -silent -id "$venster" | convert xwd:- -crop 24x40+521+248 +repage \
    -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)" -gt 100 ]
}
wacht 100 getoond || fout "no exercise on screen"
schot "$werk/wine.png"

# --- the drill -------------------------------------------------------------
oefening_sjablonen
aftrektal=$(oefening_lees "$werk/wine.png" 248) && aftrekker=$(oefening_lees "$werk/wine.png" 304) || {
  cp "$werk/wine.png" "${TALLOMAT_UIT:-.}/wine-oefening.png"; fout "the exercise could not be read"; }
if [ -n "${aftrekker:-}" ]; then
  verschil=$((10#$aftrektal - 10#$aftrekker))
  ok "exercise read: $aftrektal - $aftrekker = $verschil"
  xdotool type --window "$venster" --delay 80 "$(rev <<<"$verschil")"
  sleep 0.5
  # CONTROLEER held down: the answer row turns green while it is.
  xdotool mousemove --window "$venster" 502 515 mousedown 1
  groen() {
    [ "$(xwd -silent -id "$venster" | convert xwd:- -crop 270x40+275+361 +repage \
      -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
      -format '%[fx:round(mean*w*h)]' info:)" -gt 300 ]
  }
  if wacht 50 groen; then ok "CONTROLEER held: the row is green"; else
    schot "${TALLOMAT_UIT:-.}/wine-controle.png"; fout "CONTROLEER held: no green row"; fi
  xdotool mouseup 1
fi

# --- the first frame against the Linux build's -----------------------------
vergelijk_eerste_beeld "$werk/linux.png" "$werk/wine.png" || fout "the first frame differs from the Linux build's"

# --- removal ---------------------------------------------------------------
xdotool key --window "$venster" alt+F4 || true
wacht 50 sh -c "! xdotool search --name '^Tallomat v' >/dev/null" || true
wijn "$programmamap/uninstall.exe" /S || fout "the uninstaller ended with $?"
# The uninstaller copies itself elsewhere and removes the folder from there.
weg() { [ ! -e "$programmamap" ]; }
wacht 100 weg && ok "nothing left in Program Files" || fout "left in Program Files: $(find "$programmamap" | head)"
[ ! -e "$menu/Tallomat.lnk" ] && ok "Start-menu entry removed" || fout "the Start-menu entry is still there"
wine reg query "$sleutel" >/dev/null 2>&1 && fout "still listed under installed apps" || ok "no longer listed under installed apps"

wijn_stop
[ "$fouten" -eq 0 ] && echo "all wine checks passed" || { echo "$fouten check(s) failed"; exit 1; }
