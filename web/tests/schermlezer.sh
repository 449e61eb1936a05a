#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The page as a blind pupil uses it, with Debian's screen reader Orca in
# Debian's firefox-esr: the desktop test's surroundings (Xvfb under
# metacity, a private session bus with its accessibility bus, speech going
# nowhere); web/tests/schermlezer.py serves the page, presses the keys and
# reads what Orca said from its debug log.
# Usage: web/tests/schermlezer.sh [folder of the page, default build/web-pagina]
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
hier=$(cd "$(dirname "$0")" && pwd)
bron=$(cd "$hier/../.." && pwd)
pagina=$(realpath "${1:-$bron/build/web-pagina}")
source "$bron/scripts/vereist.sh"
vereist Xvfb metacity xdotool orca dbus-run-session firefox-esr node /usr/bin/python3
/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' \
  || { echo "missing: the Atspi bindings for Python (scripts/setup.sh installs them)"; exit 1; }

source "$bron/scripts/xscherm.sh"
werk=$xscherm_werk
start_x 1366x768x24
source "$bron/tests/schermlezeromgeving.sh"

export TALLOMAT_PAGINA=$pagina TALLOMAT_BRON=$bron
rc=0
dbus-run-session -- /usr/bin/python3 -u "$hier/schermlezer.py" || rc=$?
if [ "$rc" -ne 0 ] && [ -s "$ORCA_LOG" ]; then
  echo "--- what Orca said, all of it (a failure may lie anywhere in the run)"
  grep -a 'SPEECH OUTPUT' "$ORCA_LOG"
fi
exit "$rc"
