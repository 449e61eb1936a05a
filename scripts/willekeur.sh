#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Long random-event run against the real window (offscreen).
# Usage: scripts/willekeur.sh [events] [seed]     (default: 100000 events, a fresh seed)
# A failure prints the seed and the event; replay it with the same seed.
set -euo pipefail
cd "$(dirname "$0")/.."
aantal=${1:-100000}
zaad=${2:-$(date +%s%N)}

scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tst_willekeur

echo "seed $zaad, $aantal events"
uitvoer=$(mktemp)
trap 'rm -f "$uitvoer"' EXIT
# Qt Test stops any test function after five minutes; a long run takes longer.
if QTEST_FUNCTION_TIMEOUT=86400000 QT_QPA_PLATFORM=offscreen TALLOMAT_ZAAD="$zaad" TALLOMAT_GEBEURTENISSEN="$aantal" \
    build/release/tests/tst_willekeur -maxwarnings 0 willekeurigeGebeurtenissen >"$uitvoer" 2>&1; then
  grep -E '^QINFO' "$uitvoer" | sed 's/^QINFO *: *[^ ]* //'
  echo "seed $zaad: $aantal events, nothing broke"
else
  grep -E '^(FAIL|QINFO|QWARN|   Loc)' "$uitvoer"
  echo "seed $zaad: FAILED (replay: scripts/willekeur.sh $aantal $zaad)"
  exit 1
fi
