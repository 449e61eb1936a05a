#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the picture generator and writes the pictures anew into
# resources/plaatjes. An optional argument names a directory for enlarged
# PNG previews (keep it outside the repository, e.g. /tmp/plaatjes).
# BOUWMAP overrides the build directory (default: build/plaatjes).
set -euo pipefail
tools="$(cd "$(dirname "$0")" && pwd)"
resources="$(dirname "$tools")"
bouw="${BOUWMAP:-$(dirname "$resources")/build/plaatjes}"
cmake -S "$tools" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$bouw" --target maak_plaatjes -j2
QT_QPA_PLATFORM=offscreen "$bouw/maak_plaatjes" "$resources" "$@"
