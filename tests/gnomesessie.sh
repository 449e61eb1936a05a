#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a GNOME Wayland session as Debian 12 starts one: GNOME's
# compositor (mutter, nested on Xvfb, with its Xwayland), Qt's Wayland plugin
# installed, the session's variables set and no platform chosen. The window
# must open silently on mutter's Xwayland, with a close box but neither
# minimize nor maximize, be active and take a digit typed at once into the
# rightmost answer box. Then the starts without a usable display: none at
# all, only a Wayland display that does not answer, and only Wayland, which
# Qt then uses natively.
# Usage: tests/gnomesessie.sh path/to/tallomat
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
programma=$(realpath "$1")
convert=/usr/bin/convert
source "$(dirname "$0")/../scripts/vereist.sh"
vereist Xvfb mutter Xwayland dbus-run-session xdotool xprop xwd "$convert"
[ -n "$(find /usr/lib/*/qt6/plugins/platforms -name 'libqwayland-*.so' 2>/dev/null)" ] \
  || { echo "missing: Qt's Wayland plugin (qt6-wayland, scripts/setup.sh installs it)"; exit 1; }

source "$(dirname "$0")/../scripts/xscherm.sh"
werk=$xscherm_werk
fouten=0
fout() { echo "FAIL: $*"; fouten=$((fouten + 1)); }
ok() { echo "ok: $*"; }

# --- mutter, nested on a fresh Xvfb ---------------------------------------
start_x
gastheer=$DISPLAY
sessie=$werk/sessie
mkdir -m 700 "$sessie"
# mutter runs the command after `--` in its session, with the session's
# DISPLAY (its Xwayland), WAYLAND_DISPLAY and XAUTHORITY, and ends cleanly,
# its sockets and locks removed, when that command ends: the command writes
# the variables down and waits for the word to stop.
stop_mutter() {
  touch "$werk/klaar"
  [ -n "${mutter_pid:-}" ] && wacht 100 eval '! kill -0 "$mutter_pid"' || true
}
trap 'stop_mutter; xscherm_opruimen' EXIT
XDG_RUNTIME_DIR=$sessie MUTTER_DEBUG_DUMMY_MODE_SPECS=1024x768 \
  dbus-run-session -- mutter --nested --wayland -- sh -c '
    printf "%s\n" "$DISPLAY" "$WAYLAND_DISPLAY" "$XAUTHORITY" >"$1.tmp" && mv "$1.tmp" "$1"
    while [ ! -e "$2" ]; do sleep 0.1; done' sh "$werk/sessie.env" "$werk/klaar" \
  >"$werk/mutter.log" 2>&1 &
mutter_pid=$!
wacht 300 test -s "$werk/sessie.env" || { echo "mutter did not start"; cat "$werk/mutter.log"; exit 1; }
{ read -r xwayland; read -r wayland; read -r xauthority; } <"$werk/sessie.env"
echo "mutter: Wayland display $wayland, Xwayland $xwayland (on Xvfb $gastheer)"

# The session as GNOME on Wayland sets it up; no platform chosen.
sessie_env=(env -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME
  XDG_RUNTIME_DIR="$sessie" WAYLAND_DISPLAY="$wayland" DISPLAY="$xwayland" XAUTHORITY="$xauthority")
export DISPLAY=$xwayland XAUTHORITY=$xauthority

"${sessie_env[@]}" "$programma" >"$werk/programma.log" 2>&1 &
achtergrond
pid=$!
venster=$(tallomat_venster "$pid") || { echo "no window on Xwayland $xwayland"; cat "$werk/programma.log"; exit 1; }
ok "an X11 window on mutter's Xwayland ($xwayland)"
prop() { xprop -id "$venster" "$1"; }
beheerd() { prop _NET_WM_ALLOWED_ACTIONS | grep -q CLOSE; }
wacht 100 beheerd || fout "mutter never managed the window: $(prop _NET_WM_ALLOWED_ACTIONS)"
acties=$(prop _NET_WM_ALLOWED_ACTIONS)
grep -q 'CLOSE' <<<"$acties" && ok "close offered" || fout "no close: $acties"
if grep -q 'MINIMIZE\|MAXIMIZE' <<<"$acties"; then fout "offers $acties"; else ok "neither minimize nor maximize"; fi
actief() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$venster")\$"; }
wacht 50 actief && ok "active window" || fout "not active: $(xprop -root _NET_ACTIVE_WINDOW)"

# Dark pixels in the rightmost answer box: a digit of the grid font has
# hundreds, an empty box at most a caret.
tot11() {
  xwd -silent -id "$venster" | "$convert" xwd:- -crop 24x39+521+361 +repage \
    -colorspace Gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:
}
voor=$(tot11)
[ "$voor" -le 60 ] || fout "Tot11 is not empty before typing ($voor dark pixels)"
# Typed on the Xvfb that mutter runs on, as a keyboard there would.
DISPLAY=$gastheer xdotool key 7
cijfer_in_tot11() { [ "$(tot11)" -gt 100 ]; }
if wacht 30 cijfer_in_tot11; then
  ok "digit typed at once is in Tot11 ($voor -> $(tot11) dark pixels)"
else
  fout "digit typed at once did not reach Tot11 ($voor -> $(tot11) dark pixels)"
fi
if [ -s "$werk/programma.log" ]; then fout "printed: $(cat "$werk/programma.log")"; else ok "nothing printed"; fi
kill "$pid"; wait "$pid" 2>/dev/null || true

# --- without Qt's Wayland plugin ------------------------------------------
# As on a desktop where nothing installed qt6-wayland: the program sees the
# platform plugins directory with the X11 plugin alone.
platforms=$(dirname "$(find /usr/lib/*/qt6/plugins/platforms -name libqxcb.so | head -n1)")
zonder_plugin=(bwrap --dev-bind / / --tmpfs "$platforms" --ro-bind "$platforms/libqxcb.so" "$platforms/libqxcb.so"
  --die-with-parent)
"${sessie_env[@]}" "${zonder_plugin[@]}" "$programma" >"$werk/zonder.log" 2>&1 &
achtergrond
pid=$!
venster_op_naam() { xdotool search --onlyvisible --name '^Tallomat v\.1\.1 \(QRD\)$' >/dev/null; }
if wacht 150 venster_op_naam; then
  if [ -s "$werk/zonder.log" ]; then fout "without the plugin, printed: $(cat "$werk/zonder.log")"
  else ok "without Qt's Wayland plugin: on Xwayland, nothing printed"; fi
else
  fout "without Qt's Wayland plugin: no window: $(cat "$werk/zonder.log")"
fi
kill "$pid"; wait "$pid" 2>/dev/null || true

# --- starts without a usable display --------------------------------------
# start_zonder <what> <variables…>: the program with
# only those variables for a display; sets $uitvoer and $rc.
start_zonder() {
  local wat=$1
  shift
  rc=0
  uitvoer=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$sessie" "$@" \
    timeout 20 "$programma" 2>&1) || rc=$?
  echo "$wat: exit $rc: $uitvoer"
}
zegt_zelf() {  # the program's own message: Dutch, English, not Qt's advice
  [ "$rc" -eq 1 ] && grep -q '^tallomat: .*' <<<"$uitvoer" && [ "$(wc -l <<<"$uitvoer")" -eq 2 ] \
    && ! grep -qi 'reinstall\|qt.qpa' <<<"$uitvoer"
}
start_zonder "no display"
zegt_zelf && grep -q 'geen beeldscherm' <<<"$uitvoer" && grep -q 'no display' <<<"$uitvoer" \
  && ok "no display: its own message, exit 1" || fout "no display"
start_zonder "a Wayland display that does not answer" WAYLAND_DISPLAY=nergens-0
zegt_zelf && grep -q '"wayland"' <<<"$uitvoer" && ok "dead Wayland display: its own message, exit 1" \
  || fout "dead Wayland display"
start_zonder "only Wayland, Qt's Wayland plugin missing" WAYLAND_DISPLAY="$wayland" "${zonder_plugin[@]}"
zegt_zelf && grep -q 'qt6-wayland' <<<"$uitvoer" && ok "only Wayland, no plugin: its own message, exit 1" \
  || fout "only Wayland, no plugin"
start_zonder "an X display that does not answer" DISPLAY=:9999
zegt_zelf && grep -q ':9999' <<<"$uitvoer" && ok "dead X display: its own message, exit 1" \
  || fout "dead X display"

# Only Wayland, and Wayland beside an X display that has gone (a stale
# DISPLAY): Qt's Wayland plugin is there, so the program runs natively and
# says nothing of the X display it tried first.
for x in "" :9999; do
  wat="only Wayland${x:+, dead X display $x}"
  if [ -n "$x" ]; then scherm=(DISPLAY="$x"); else scherm=(-u DISPLAY); fi
  env -u QT_QPA_PLATFORM "${scherm[@]}" XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME \
    XDG_RUNTIME_DIR="$sessie" WAYLAND_DISPLAY="$wayland" "$programma" >"$werk/wayland.log" 2>&1 &
  achtergrond
  pid=$!
  sleep 3
  # With no X display, a program still running has its window on Wayland.
  if ! kill -0 "$pid" 2>/dev/null; then
    fout "$wat: ended: $(cat "$werk/wayland.log")"
  elif [ -s "$werk/wayland.log" ]; then
    fout "$wat: printed $(cat "$werk/wayland.log")"
  else
    ok "$wat: runs natively, nothing printed"
  fi
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
done

[ "$fouten" -eq 0 ] && echo "all GNOME session checks passed" || { echo "$fouten check(s) failed"; exit 1; }
