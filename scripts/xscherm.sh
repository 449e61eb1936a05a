# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: a throwaway X server for scripts that start the real
# program. Sets DISPLAY; everything started with `achtergrond` is ended, last
# first, when the script exits.
source "$(dirname "${BASH_SOURCE[0]}")/vereist.sh"
xscherm_werk=$(mktemp -d)
# A defined session bus for everything started here: none. Without one,
# libdbus would try to autolaunch a bus with dbus-launch, which a fresh
# machine does not have, and leaks on the way (LeakSanitizer fails the
# sanitizer build). A test that needs a bus starts its own with
# dbus-run-session, which sets this variable again for what it runs.
export DBUS_SESSION_BUS_ADDRESS=disabled:
xscherm_pids=()
xscherm_opruimen() {
  local i
  for ((i = ${#xscherm_pids[@]} - 1; i >= 0; i--)); do kill "${xscherm_pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$xscherm_werk"
}
trap xscherm_opruimen EXIT

# Remembers the last background job for the clean-up.
achtergrond() { xscherm_pids+=("$!"); }

# Waits up to $1 tenths of a second for the command after it to succeed.
wacht() {
  local n=$1; shift
  for ((; n > 0; n--)); do "$@" >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# A fresh Xvfb on a display number it picks itself (no fixed number to clash
# with another run). Without -noreset the server resets whenever its last
# client leaves, and a client connecting just then is refused. The screen is
# 1024x768x24 unless given (start_x WxHxD).
start_x() {
  vereist Xvfb xdpyinfo
  local nummer=$xscherm_werk/display.$RANDOM
  Xvfb -displayfd 3 -screen 0 "${1:-1024x768x24}" -nolisten tcp -noreset 3>"$nummer" >/dev/null 2>&1 &
  achtergrond
  wacht 100 test -s "$nummer" || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=:$(head -n1 "$nummer")
  wacht 50 xdpyinfo || { echo "Xvfb does not answer on $DISPLAY"; exit 1; }
}

# metacity as that server's window manager, once it has taken charge.
start_metacity() {
  vereist metacity xprop
  metacity --replace --sm-disable >"$xscherm_werk/metacity.log" 2>&1 &
  achtergrond
  wm_draait() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
  wacht 100 wm_draait || { echo "metacity did not start"; cat "$xscherm_werk/metacity.log"; exit 1; }
}

# Waits up to 15 s for a visible window of process $1 with the program's
# title; prints its id.
tallomat_venster() {
  vereist xdotool
  local i id
  for ((i = 0; i < 150; i++)); do
    id=$(xdotool search --onlyvisible --pid "$1" --name '^Tallomat v\.1\.1 \(QRD\)$' 2>/dev/null | head -n1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
