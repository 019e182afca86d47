#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests: builds it, runs the wasm model's tests and digest under node, installs
# the pinned test tools from npm (no browser download) and runs the page's tests on Debian's
# Chromium (a desktop and two phones) and Firefox ESR (a desktop and a phone), then the same
# cases in Debian's WebKitGTK (a desktop and a phone), each engine to the end. npm takes what
# its cache already holds without asking the registry again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-build.sh
ctest --test-dir build/web --output-on-failure

cd web/tests
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error
BRIVOLT_WEB_PORT=$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })')
export BRIVOLT_WEB_PORT
failed=0
npx playwright test || failed=1
node --test webkit/webkit_cases.mjs || failed=1
exit "$failed"
