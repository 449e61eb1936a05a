#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a real X server, seen from outside as a pupil's desktop
# sees it: first on a bare server (no window manager), then under metacity,
# where the window must be listed, focused when it appears, offer no
# minimize, maximize or resize, carry the portrait icon, take a digit typed
# at once into the rightmost answer box, and end the program when the window
# manager closes it.
# Usage: tests/vensterbeheer.sh path/to/tallomat
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
programma=$(realpath "$1")
convert=/usr/bin/convert
source "$(dirname "$0")/../scripts/xscherm.sh"
vereist Xvfb metacity xdotool xprop xwininfo xwd unshare "$convert"
werk=$xscherm_werk
fouten=0
fout() { echo "FAIL: $*"; fouten=$((fouten + 1)); }
ok() { echo "ok: $*"; }

# Starts the program and sets $venster to its top-level window once mapped.
start_programma() {
  QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$werk "$programma" >"$werk/programma.log" 2>&1 &
  achtergrond
  programma_pid=$!
  venster=$(tallomat_venster "$programma_pid") || { echo "the window did not appear"; cat "$werk/programma.log"; exit 1; }
}

# Dark pixels in a rectangle of the window's client area (x y w h): a glyph
# of the 40 px grid font has hundreds, an empty box at most a caret.
donker() {
  xwd -silent -id "$venster" | "$convert" xwd:- -crop "$3x$4+$1+$2" +repage \
    -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}
# The rightmost answer box and the last character of the minuend above it.
tot11() { donker 521 361 24 39; }
aftrektal_laatste() { donker 521 248 24 40; }

prop() { xprop -id "$venster" "$1"; }

# --- Bare X server: no window manager, no activation ----------------------
start_x
start_programma
maat=$(xwininfo -id "$venster" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$maat" = 922x696 ] && ok "bare: window 922x696" || fout "bare: window is $maat"
oefening_getoond() { [ "$(aftrektal_laatste)" -gt 100 ]; }
wacht 50 oefening_getoond || true
n=$(aftrektal_laatste)
[ "$n" -gt 100 ] && ok "bare: first exercise on screen ($n dark pixels)" || fout "bare: no minuend under its last column ($n)"
prop _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' && ok "bare: normal window type" \
  || fout "bare: $(prop _NET_WM_WINDOW_TYPE)"
kill "$programma_pid"; wait "$programma_pid" 2>/dev/null || true

# In a network namespace of its own (a sandbox, `unshare -n`) the X
# server's abstract socket is out of reach and only its socket in the file
# system answers: the program, choosing its display itself, still opens.
env -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$werk" unshare -rn "$programma" >"$werk/naamruimte.log" 2>&1 &
achtergrond
programma_pid=$!
if venster=$(tallomat_venster "$programma_pid"); then
  ok "own network namespace: window on the X server's file-system socket"
  [ -s "$werk/naamruimte.log" ] && fout "own network namespace: printed $(cat "$werk/naamruimte.log")"
else
  fout "own network namespace: no window: $(cat "$werk/naamruimte.log")"
fi
kill "$programma_pid"; wait "$programma_pid" 2>/dev/null || true

# --- Under metacity ------------------------------------------------------
start_metacity
start_programma
# Managed: metacity puts WM_STATE and its allowed actions on the window.
beheerd() { prop _NET_WM_ALLOWED_ACTIONS | grep -q CLOSE; }
wacht 100 beheerd || fout "metacity never managed the window"

toestand=$(prop _NET_WM_STATE)
if grep -q 'SKIP_TASKBAR\|SKIP_PAGER' <<<"$toestand"; then fout "skipped: $toestand"; else ok "listed in taskbar and pager"; fi
actief() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$venster")\$"; }
if wacht 50 actief; then
  ok "active window after mapping"
else
  fout "not active: $(xprop -root _NET_ACTIVE_WINDOW)"
fi
acties=$(prop _NET_WM_ALLOWED_ACTIONS)
if grep -q 'MINIMIZE\|MAXIMIZE\|RESIZE\|FULLSCREEN' <<<"$acties"; then fout "offers $acties"; else ok "no minimize, maximize or resize"; fi
grep -q CLOSE <<<"$acties" && ok "close offered" || fout "no close: $acties"
prop _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_NORMAL$' && ok "normal window type" \
  || fout "$(prop _NET_WM_WINDOW_TYPE)"
prop WM_CLASS | grep -q '= "tallomat", "Tallomat"$' && ok "WM_CLASS matches the desktop entry's StartupWMClass" \
  || fout "$(prop WM_CLASS)"
prop WM_NAME | grep -q '"Tallomat v.1.1 (QRD)"' && ok "title" || fout "$(prop WM_NAME)"
iconen=$(prop _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -V | tr '\n' ' ')
[ "$iconen" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] && ok "portrait icon at 16, 32 and 48 px" \
  || fout "window icon: $iconen"

# A digit typed at once, without a click, lands in the rightmost box.
voor=$(tot11)
[ "$voor" -le 60 ] || fout "Tot11 is not empty before typing ($voor dark pixels)"
xdotool key 7
cijfer_in_tot11() { [ "$(tot11)" -gt 100 ]; }
if wacht 30 cijfer_in_tot11; then
  ok "digit typed at once is in Tot11 ($voor -> $(tot11) dark pixels)"
else
  fout "digit typed at once did not reach Tot11 ($voor -> $(tot11) dark pixels)"
fi

# Closing by the window manager (its Alt+F4) ends the program.
xdotool key alt+F4
# A child that ended stays a zombie until it is waited for.
geeindigd() { ! kill -0 "$programma_pid" || [[ $(ps -o stat= -p "$programma_pid") == Z* ]]; }
if wacht 50 geeindigd; then ok "closing ends the program"; else fout "still running after close"; fi

[ "$fouten" -eq 0 ] && echo "all window-manager checks passed" || { echo "$fouten check(s) failed"; exit 1; }
