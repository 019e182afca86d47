#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A plan made in the page opens with the same figures everywhere: for every worked example, the
# plan the page writes into its address after «Посчитать» is opened in the Qt window, in the
# Windows window under wine and printed by `brivolt --print --json`, and each shows the example's
# figures. Needs the builds the test command makes: build/test, build/web and build/windows.
# Usage: plan-check.sh [PLANS_FILE]: the plans the page's tests wrote (a name and a plan a line);
# without it the page makes them here.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh window-tests wine web >/dev/null

scratch=$(mktemp -d)
source scripts/windows-prefix.sh
cleanup() {
  windows_prefix_stop "$scratch"
  rm -rf "$scratch"
}
trap cleanup EXIT

plans=${1:-}
if [[ -z $plans ]]; then
  plans=$scratch/plans.txt
  (
    cd web/tests
    [[ -d node_modules ]] ||
      PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error
    BRIVOLT_WEB_PORT=$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })')
    export BRIVOLT_WEB_PORT
    BRIVOLT_PLANS_FILE=$plans npx playwright test plans.test.mjs --project=desktop \
      --grep 'every worked example'
  )
fi
[[ -s $plans ]] || { echo "FAIL: the page made no plans ($plans)"; exit 1; }
echo "== the page's plans, from $plans"
cut -f2 "$plans" | head -3

echo "== in the Qt window"
BRIVOLT_PLANS_FILE=$plans QT_QPA_PLATFORM=offscreen build/test/ui/tests/plan_window_test \
  opensEveryPlanThePageMade

echo "== printed"
node web/tests/printed_plans_check.mjs build/test/ui/brivolt "$plans"

echo "== in the Windows window"
windows_prefix "$scratch"
cp "$plans" "$scratch/plans.txt" 2>/dev/null || true
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
  bash win32/tests/run-under-wine.sh build/windows/win32/tests/plan_test.exe "Z:$scratch/plans.txt"
