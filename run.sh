#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds in Release and starts Tallomat.
#   ./run.sh          the desktop program
#   ./run.sh --web    builds the page and serves it on 127.0.0.1 (Ctrl+C stops)
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
if [ "${1:-}" = --web ]; then
  scripts/web.sh
  exec node web/dienaar.mjs build/web-pagina "${TALLOMAT_POORT:-8027}"
fi
cmake --preset release >/dev/null
cmake --build --preset release --target tallomat
exec build/release/app/tallomat
