#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the page's tests in Debian's chromium and firefox-esr and in WebKitGTK,
# against the folder scripts/web.sh built. The test client comes from npm,
# pinned by its lock file; no tool downloads a browser. Then Orca reads the
# page in firefox-esr (web/tests/schermlezer.sh, about 50 s).
#   scripts/webtest.sh [node --test options]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/vereist.sh
vereist node npm chromium firefox-esr WebKitWebDriver Xvfb
[ -f build/web-pagina/index.html ] || { echo "webtest.sh: build the page first (scripts/web.sh)" >&2; exit 1; }
export PUPPETEER_SKIP_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_DOWNLOAD=1 PUPPETEER_SKIP_CHROME_HEADLESS_SHELL_DOWNLOAD=1
(cd web/tests && npm ci --no-audit --no-fund --loglevel=error)
node --test "$@" web/tests/
web/tests/schermlezer.sh build/web-pagina
