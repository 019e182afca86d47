#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web page's tests: builds it, runs the wasm model's tests and digest under node, installs
# the pinned test tools from npm (no browser download) and runs the page's tests on Debian's
# Chromium, on a desktop and two phones. npm takes what its cache already holds without asking
# the registry again.
# Arguments go to Playwright: web-test.sh -g "the reset" runs the cases so named.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

bash scripts/web-build.sh
ctest --test-dir build/web --output-on-failure

npm_tools web/tests
serve_folder build/web/site
export BRIVOLT_WEB_URL=$server_url
(cd web/tests && npx playwright test "$@")
