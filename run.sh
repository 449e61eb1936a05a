#!/usr/bin/env bash
# Sets up, builds in Release and starts Tallomat.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tallomat
exec build/release/app/tallomat
