#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project inside a throwaway Debian root and runs its tests that
# need no display there, so that another release than this machine's (Debian
# 13 with its Qt and GCC, from scripts/pakket.sh --build) stays green. First
# the whole list of scripts/setup.sh must resolve in the root (every name
# exists in that release and all install together), then its building part
# is installed. The source tree is bound read-only; the build goes to the
# root's own build folder, and a warning from the configuration, the compiler
# or the linker fails like an error. Nothing is installed on this machine.
# Usage: scripts/wortelbouw.sh ROOT   (a root made with its package lists)
set -Eeuo pipefail
trap 'echo "stopped at line $LINENO: $BASH_COMMAND"' ERR
cd "$(dirname "$0")/.."
wortel=${1:?usage: $0 ROOT}
begin=$SECONDS

# The root as /, with nothing of this machine's environment.
in_wortel() {
  bwrap --bind "$wortel" / --proc /proc --dev /dev --die-with-parent "$@"
}
schoon=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8)
# apt-get as root in the root: dpkg needs its capabilities (ownership, the
# sandbox user apt fetches as). A throwaway root need not survive a crash,
# so dpkg does not wait for each file to reach the disk.
apt_in_wortel() {
  in_wortel --cap-add ALL "${schoon[@]}" DEBIAN_FRONTEND=noninteractive \
    apt-get -q -o Dpkg::Options::=--force-unsafe-io "$@"
}

echo "=== the set-up list in the root ($(. "$wortel/etc/os-release" && echo "$PRETTY_NAME"))"
mapfile -t alle < <(scripts/setup.sh --list)
mapfile -t bouwen < <(scripts/setup.sh --list build)
apt_in_wortel install --simulate --no-install-recommends "${alle[@]}" >"$wortel/root/proef.log" 2>&1 \
  || { cat "$wortel/root/proef.log"; echo "the set-up list does not install in the root"; exit 1; }
echo "all ${#alle[@]} names resolve; installing the ${#bouwen[@]} for building"
apt_in_wortel install -y --no-install-recommends "${bouwen[@]}" >"$wortel/root/bouwpakketten.log" 2>&1 \
  || { cat "$wortel/root/bouwpakketten.log"; exit 1; }
echo "installed in $((SECONDS - begin)) s: $(in_wortel "${schoon[@]}" g++ --version | head -n1)," \
  "Qt $(in_wortel "${schoon[@]}" dpkg-query -W -f='${Version}' qt6-base-dev)"

echo "=== build and tests without a display, in the root"
begin=$SECONDS
# build/ is where the presets put their folders; the root's own folder takes
# its place, so this machine's build stays as it is.
mkdir -p build "$wortel/bouw"
in_bouw() { in_wortel --ro-bind "$PWD" /bron --bind "$wortel/bouw" /bron/build --chdir /bron "${schoon[@]}" "$@"; }
log=$wortel/root/bouw.log
bouw_rc=0
in_bouw sh -c 'cmake --preset release -DTALLOMAT_BENCHMARKS=OFF && nice -n 10 cmake --build --preset release' \
  >"$log" 2>&1 || bouw_rc=$?
if [ "$bouw_rc" -ne 0 ]; then tail -n 40 "$log"; echo "the build failed in the root"; exit 1; fi
if grep -i -B2 -A6 'warning' "$log"; then echo "the build in the root warns"; exit 1; fi
echo "built without a warning in $((SECONDS - begin)) s"
begin=$SECONDS
# The tests that need no display, window manager, screen reader or package
# root: the engine, the rules and the window on the offscreen platform.
in_bouw ctest --preset release -L unit --no-tests=error
echo "tests run in $((SECONDS - begin)) s"
