#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the web page and prints the figures (a benchmark, not a test): against a bare page
# with one label, in one Chromium, alternating the two, first contentful paint, the time until
# the page can calculate and one calculation; a first visit on a slow phone against the bare page
# and the page's floor (its own document without its script, fonts and pictures), and a second
# visit through the service worker; the bytes of a first visit; Lighthouse's four category
# scores on desktop and mobile. Usage: web-benchmark.sh [ROUNDS]   (default 11)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-11}

bash scripts/web-build.sh >/dev/null
(cd web/benchmark && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error)

scratch=$(mktemp -d)
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$scratch"
}
trap cleanup EXIT

# The bare page: one label in the system's font, nothing else, as the desktop's bare window.
mkdir "$scratch/bare"
printf '<!DOCTYPE html>\n<html lang="ru"><head><meta charset="utf-8"><title>Bare page</title></head><body><span>%s</span></body></html>\n' \
  "Калькулятор армий Войны Племён" >"$scratch/bare/index.html"
free_port() { node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })'; }
serve() {  # directory, port
  node web/tests/static_server.mjs "$1" "$2" >/dev/null &
  servers+=($!)
  until node -e "fetch('http://127.0.0.1:$2/').then(() => process.exit(0), () => process.exit(1))" 2>/dev/null; do sleep 0.1; done
}
# The floor: the page's own document, without what it fetches.
mkdir "$scratch/floor"
node web/benchmark/make_floor.mjs build/web/site/index.html "$scratch/floor/index.html"
page_port=$(free_port)
serve build/web/site "$page_port"
bare_port=$(free_port)
serve "$scratch/bare" "$bare_port"
floor_port=$(free_port)
serve "$scratch/floor" "$floor_port"

export CHROME_PATH=/usr/bin/chromium
echo "== Timings"
(cd web/benchmark && node benchmark.mjs "http://127.0.0.1:$page_port/" "http://127.0.0.1:$bare_port/" "$rounds")
echo "== A first visit on a slow phone"
(cd web/benchmark && node phone_benchmark.mjs "http://127.0.0.1:$page_port/" \
  "http://127.0.0.1:$floor_port/" "http://127.0.0.1:$bare_port/" "$rounds")
echo "== Bytes"
node web/benchmark/transfer_sizes.mjs build/web/site
echo "== Lighthouse"
for form in desktop mobile; do
  preset=()
  [[ $form == desktop ]] && preset=(--preset=desktop)
  (cd web/benchmark && npx lighthouse "http://127.0.0.1:$page_port/" "${preset[@]}" --quiet \
    --only-categories=performance,accessibility,best-practices,seo --output=json \
    --output-path="$scratch/$form.json" --chrome-flags="--headless=new --no-sandbox")
  node -e '
    const report = require(process.argv[1]);
    const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
    console.log(`${process.argv[2]}: ${scores.join(", ")} (goal 100 each)`);' "$scratch/$form.json" "$form"
done
