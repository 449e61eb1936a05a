#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs every test: first the normal build and its Debian
# package (built, checked, and tried in throwaway minimal Debian 12 and 13
# roots, not installed here; the Debian 13 root then builds the project and
# runs its tests without a display), then the Windows build (Qt for Windows
# built once into ~/.cache/tallomat, the program and its tests cross-built,
# the tests and the installer tried under wine), then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
for preset in release sanitize; do
  echo "=== $preset ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
  if [ "$preset" = release ]; then
    echo "=== package ==="
    scripts/pakket.sh --build
    echo "=== windows ==="
    scripts/windows.sh
  fi
done
