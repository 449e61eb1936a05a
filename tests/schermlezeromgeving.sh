# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced, not run, after scripts/xscherm.sh's start_x (it needs $werk, the
# throwaway folder): Orca's surroundings for a test, shared by the desktop's
# (tests/schermlezer.sh) and the page's (web/tests/schermlezer.sh). Sets
# ORCA_KOPIE, the launcher to start, and ORCA_LOG, its debug log.

# A home of its own: Orca's settings, and speech-dispatcher sending its audio
# to libao's null driver (with no sound device it would otherwise hang Orca
# after its second utterance).
export HOME=$werk/home XDG_RUNTIME_DIR=$werk/run XDG_CONFIG_HOME=$werk/home/.config
export XDG_DATA_HOME=$werk/home/.local/share XDG_CACHE_HOME=$werk/home/.cache
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
echo 'AudioOutputMethod "libao"' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"
export LANG=C.UTF-8 LANGUAGE=

# Orca writes its debug log through a block buffer, so nothing shows until
# it exits: a copy of its launcher opens the log line-buffered.
# The launcher also refuses to start while another Orca of the same user
# runs, a pupil's own for one: this Orca has a bus of its own and minds
# only its own window, so the copy starts beside any other.
sed -e 's/debug.debugFile = open(args.debug_file, .w.)/debug.debugFile = open(args.debug_file, "w", buffering=1)/' \
  -e 's/^    if otherOrcas():$/    if False:/' \
  "$(command -v orca)" >"$werk/orca"
grep -q 'buffering=1' "$werk/orca" || { echo "Orca's launcher no longer opens its debug file as expected"; exit 1; }
grep -q '^    if False:$' "$werk/orca" || { echo "Orca's launcher no longer looks for other Orcas as expected"; exit 1; }

export ORCA_KOPIE=$werk/orca ORCA_LOG=$werk/orca.log
