#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer as a school's administrator uses it, under wine on a
# bare X server: installed silently (/S) in a throwaway wine prefix, the
# program started from its Start-menu shortcut, one exercise done as a pupil
# does it (the numbers read off the window, the difference typed right to
# left, CONTROLEER held: the row turns green), the first frame compared with
# the Linux build's, at 96 dots per inch and at 144 (Windows' 150 %, against
# the Linux build at a ratio of 1.5); the program started without its
# platform plugin, saying why it cannot start in a message box; removal as
# Settings -> Apps does it, through the UninstallString of the list of
# installed apps, and then, installed again, as a school network does it
# (the silent uninstaller), each leaving nothing in Program Files, the Start
# menu or the list of installed apps. The prefix is removed at the end.
# Usage: tests/wine.sh tallomat-<version>-setup.exe path/to/linux/tallomat
#          path/to/meldingslezer.exe (tests/meldingslezer_windows.cpp)
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
installer=$(realpath "$1")
linux=$(realpath "$2")
meldingslezer=$(realpath "$3")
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
# Room for the window at 150 %.
start_x 1600x1200x24
# The Linux build's first frames, taken while its window is the only one:
# with no window manager, a window on top of it would be in the picture.
source "$hier/eerstebeeld.sh"
eerste_beeld_linux "$linux" "$werk/linux.png"
eerste_beeld_linux "$linux" "$werk/linux-1.5.png" 1.5

# --- install ---------------------------------------------------------------
programmamap=$WINEPREFIX/drive_c/Program\ Files/Tallomat
menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
sleutel='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tallomat'
installeer() {
  wijn "$installer" /S || fout "the installer ended with $?"
  [ -f "$programmamap/tallomat.exe" ] && ok "installed in Program Files" || fout "no tallomat.exe in Program Files"
  for nodig in Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
    libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll uninstall.exe; do
    [ -f "$programmamap/$nodig" ] || fout "installed without $nodig"
  done
  [ -f "$menu/Tallomat.lnk" ] && ok "Start-menu entry Tallomat" || fout "no Tallomat.lnk in the Start menu"
  # Listed under Windows' installed apps, with its version, its removal and
  # its silent removal.
  aangemeld DisplayVersion "$(basename "$installer" | sed 's/^tallomat-\(.*\)-setup\.exe$/\1/')" &&
    aangemeld UninstallString '^"C:\\Program Files\\Tallomat\\uninstall.exe"$' &&
    aangemeld QuietUninstallString 'uninstall.exe" /S$' && ok "listed under installed apps" ||
    fout "not listed under installed apps: $(wine reg query "$sleutel" 2>&1 | tr -d '\r')"
}
# The value $1 of the program's entry among the installed apps matches $2.
waarde() { wine reg query "$sleutel" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_SZ *//p"; }
aangemeld() { waarde "$1" | grep -q "$2"; }
installeer

# --- started from the Start menu -------------------------------------------
# `start` opens the shortcut as Explorer would. Sets venster to its window.
zichtbaar() {
  venster=$(xdotool search --onlyvisible --name '^Tallomat v\.1\.1 \(QRD\)$' 2>/dev/null | head -n1)
  [ -n "$venster" ]
}
start_uit_menu() {
  wijn start 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Tallomat.lnk'
  wacht 300 zichtbaar || { echo "the installed program showed no window"; wijn_log; exit 1; }
}
sluit() {
  xdotool key --window "$venster" alt+F4 || true
  wacht 50 sh -c "! xdotool search --name '^Tallomat v' >/dev/null" || fout "the window did not close on Alt+F4"
}
maat() { xwininfo -id "$venster" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }
schot() { xwd -silent -id "$venster" | convert xwd:- "$1"; }

start_uit_menu
[ "$(maat)" = 922x696 ] && ok "window 922x696" || fout "window is $(maat)"
wacht 100 eerste_beeld_getoond "$venster" || fout "no exercise on screen"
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
sluit

# --- at 150 % ----------------------------------------------------------------
# The dots per inch a user sets in Windows' display settings; Qt, aware of
# each monitor's, draws the window at 1.5 times its size, its texts and
# pictures at that size rather than enlarged.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
start_uit_menu
[ "$(maat)" = 1383x1044 ] && ok "window 1383x1044 at 144 dpi" || fout "window is $(maat) at 144 dpi"
wacht 100 eerste_beeld_getoond "$venster" 1.5 || fout "no exercise on screen at 144 dpi"
schot "$werk/wine-1.5.png"
vergelijk_eerste_beeld "$werk/linux-1.5.png" "$werk/wine-1.5.png" 1.5 ||
  fout "the first frame at 144 dpi differs from the Linux build's at a ratio of 1.5"
sluit
wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1

# --- without its platform plugin -------------------------------------------
# What a damaged installation shows: a message box saying why, in Dutch and
# English, and an exit status of 1 once it is read.
mv "$programmamap/platforms/qwindows.dll" "$werk/"
wine 'C:\Program Files\Tallomat\tallomat.exe' >>"$wijn_log_bestand" 2>&1 &
programma=$!
if melding=$(wine "$meldingslezer" Tallomat 2>&1 | tr -d '\r'); then
  regels=('Qt mist zijn platform "windows": geen venster mogelijk.'
    'Qt lacks its platform "windows": no window possible.')
  for r in "${regels[@]}"; do
    grep -qxF "$r" <<<"$melding" || fout "the message box lacks \"$r\"; it says: $melding"
  done
  doos=$(xdotool search --onlyvisible --name '^Tallomat$' 2>/dev/null | head -n1) || true
  # Enter presses OK; the box takes keys once wine has given it the focus,
  # a moment after it shows.
  ok_gedrukt() {
    xdotool key --window "$doos" Return 2>/dev/null || true
    sleep 0.4
    ! xdotool search --onlyvisible --name '^Tallomat$' >/dev/null 2>&1
  }
  if [ -n "$doos" ]; then
    ok "without its platform plugin: a message box on screen says why"
    wacht 20 ok_gedrukt || fout "Enter did not close the message box"
  else
    fout "the message box is not on screen"
  fi
else
  fout "without its platform plugin, no message box: $melding"
fi
status=0
wacht 100 sh -c "! kill -0 $programma" || { fout "the program did not end once the message was read"; kill "$programma"; }
wait "$programma" || status=$?
[ "$status" = 1 ] && ok "then it ends with 1" || fout "it ended with $status, not 1"
mv "$werk/qwindows.dll" "$programmamap/platforms/"

# --- removal -----------------------------------------------------------------
# Nothing left of it, after a removal said by $1.
weg() { [ ! -e "$programmamap" ]; }
niets_over() {
  # The uninstaller copies itself elsewhere and removes the folder from there.
  wacht 100 weg && ok "$1: nothing left in Program Files" || fout "$1: left in Program Files: $(find "$programmamap" | head)"
  [ ! -e "$menu/Tallomat.lnk" ] && ok "$1: Start-menu entry removed" || fout "$1: the Start-menu entry is still there"
  wine reg query "$sleutel" >/dev/null 2>&1 && fout "$1: still listed under installed apps" ||
    ok "$1: no longer listed under installed apps"
}
# As Settings -> Apps does it: wine's own list of installed apps runs the
# entry's UninstallString, which asks first and shows when it is done.
uninstaller_pagina() {  # waits for the uninstaller's page $1 and presses its default button
  local v
  wacht 300 xdotool search --onlyvisible --name "^Tallomat .*: $1\$" || return 1
  v=$(xdotool search --onlyvisible --name "^Tallomat .*: $1\$" | head -n1)
  xdotool key --window "$v" Return 2>/dev/null || true
}
wine uninstaller --remove Tallomat >>"$wijn_log_bestand" 2>&1 || fout "wine's uninstaller ended with $?"
uninstaller_pagina Bevestiging && ok "the uninstaller asks first" || fout "the uninstaller did not ask"
uninstaller_pagina Voltooid && ok "the uninstaller says it is done" || fout "the uninstaller did not finish"
wacht 100 sh -c "! xdotool search --onlyvisible --name '^Tallomat ' >/dev/null" || fout "the uninstaller's window stayed"
niets_over "removed from the installed apps"

# As a school network does it: the silent uninstaller.
installeer
wijn "$programmamap/uninstall.exe" /S || fout "the uninstaller ended with $?"
niets_over "removed silently"

wijn_stop
[ "$fouten" -eq 0 ] && echo "all wine checks passed" || { echo "$fouten check(s) failed"; exit 1; }
