# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run: a throwaway wine prefix for the Windows build's tests.
# Wine's own diagnostics are off (WINEDEBUG=-all): they are wine's, not the
# program's, and a failure shows in an exit status or in what the tests look
# at. What the programs themselves print is kept. Mono and Gecko, which a new
# prefix would offer to install, are not asked for.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wijn_log_bestand=""

# A new prefix in folder $1 (removed with it); wine's server ends when the
# script does, before the folder goes.
wijn_prefix() {
  export WINEPREFIX=$1
  wijn_log_bestand=$1.log
  mkdir -p "$WINEPREFIX"
  trap 'wineserver -k 2>/dev/null || true; xscherm_opruimen' EXIT
  local begin=$SECONDS
  wineboot --init >"$wijn_log_bestand" 2>&1 || { cat "$wijn_log_bestand"; return 1; }
  wineserver -w
  echo "wine prefix made in $((SECONDS - begin)) s"
}

# Runs a Windows program under wine, its output to the log; its status is
# the program's.
wijn() { wine "$@" >>"$wijn_log_bestand" 2>&1; }
wijn_log() { cat "$wijn_log_bestand"; }
wijn_stop() { wineserver -k 2>/dev/null || true; wineserver -w 2>/dev/null || true; }
