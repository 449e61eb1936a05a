#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test on a real X server (Xvfb, xcb platform) under a window
# manager (metacity, which activates the window as a desktop does) instead
# of the offscreen platform, for what only X11 has, such as the primary
# selection that the middle button pastes.
# Usage: tests/opx11.sh path/to/test [test functions…]
set -euo pipefail
source "$(dirname "$0")/../scripts/xscherm.sh"
vereist metacity xprop
start_x
metacity --replace --sm-disable >"$xscherm_werk/metacity.log" 2>&1 &
achtergrond
wm_draait() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; }
wacht 100 wm_draait || { echo "metacity did not start"; cat "$xscherm_werk/metacity.log"; exit 1; }
rc=0
QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$xscherm_werk "$@" || rc=$?
exit "$rc"
