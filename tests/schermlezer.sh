#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The drill as a blind pupil does it, with Debian's screen reader Orca: on
# Xvfb under metacity, with a private session bus and its accessibility bus,
# speech going nowhere. What Orca decides to speak is read from its debug
# log; tests/schermlezer.py drives the keys, the mouse and the accessibility
# press action and checks what was said.
# Usage: tests/schermlezer.sh path/to/tallomat
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
programma=$(realpath "$1")
hier=$(cd "$(dirname "$0")" && pwd)
source "$hier/../scripts/vereist.sh"
vereist Xvfb metacity xdotool orca dbus-run-session /usr/bin/python3
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' \
  || { echo "missing: the Atspi bindings for Python (scripts/setup.sh installs them)"; exit 1; }

source "$hier/../scripts/xscherm.sh"
werk=$xscherm_werk
start_x

source "$hier/schermlezeromgeving.sh"

export TALLOMAT=$programma
rc=0
dbus-run-session -- /usr/bin/python3 -u "$hier/schermlezer.py" || rc=$?
[ -n "${ORCA_LOG_BEWAAR:-}" ] && cp "$ORCA_LOG" "$ORCA_LOG_BEWAAR"
if [ "$rc" -ne 0 ] && [ -s "$ORCA_LOG" ]; then
  echo "--- what Orca said, all of it (a failure may lie anywhere in the run)"
  grep -a 'SPEECH OUTPUT' "$ORCA_LOG"
fi
exit "$rc"
