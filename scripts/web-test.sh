#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests: builds it, runs the wasm model's tests and digest under node, installs
# the pinned test tools from npm (no browser download) and runs the page's tests on Debian's
# Chromium, on a desktop and two phones. npm takes what its cache already holds without asking
# the registry again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-build.sh
ctest --test-dir build/web --output-on-failure

# The plans the page makes for the worked examples, for scripts/plan-check.sh to open elsewhere.
BRIVOLT_PLANS_FILE=${BRIVOLT_PLANS_FILE:-$PWD/build/web/page-plans.txt}
export BRIVOLT_PLANS_FILE
rm -f "$BRIVOLT_PLANS_FILE"

cd web/tests
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error
BRIVOLT_WEB_PORT=$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })')
export BRIVOLT_WEB_PORT
npx playwright test
