#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests: builds it, runs the wasm model's tests and digest under node, installs
# the pinned test tools from npm (no browser download) and runs the page's tests on Debian's
# Chromium (a desktop and two phones) and Firefox ESR (a desktop and a phone), then the same
# cases in Debian's WebKitGTK (a desktop and a phone), each engine to the end. npm takes what
# its cache already holds without asking the registry again.
# Arguments go to Playwright: web-test.sh -g "the reset" runs the cases so named.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

bash scripts/web-build.sh
ctest --test-dir build/web --output-on-failure

# The plans the page makes for the worked examples, for scripts/plan-check.sh to open elsewhere.
BRIVOLT_PLANS_FILE=${BRIVOLT_PLANS_FILE:-$PWD/build/web/page-plans.txt}
export BRIVOLT_PLANS_FILE
rm -f "$BRIVOLT_PLANS_FILE"

npm_tools web/tests
serve_folder build/web/site
export BRIVOLT_WEB_URL=$server_url
failed=0
(cd web/tests && npx playwright test "$@") || failed=1
(cd web/tests && node --test webkit/webkit_cases.mjs) || failed=1
exit "$failed"
