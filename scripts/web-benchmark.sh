#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the web page and prints the figures (a benchmark, not a test): against a bare page
# with one label, in one Chromium, alternating the two, first contentful paint, the time until
# the page can calculate and one calculation; a first visit on a slow phone against the bare page
# and the page's floor (its own document without its script, fonts and pictures), and a second
# visit through the service worker; the bytes of a first visit; Lighthouse's four category
# scores on desktop and mobile. Usage: web-benchmark.sh [ROUNDS]   (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
rounds=${1:-21}

bash scripts/web-build.sh >/dev/null
npm_tools web/benchmark

scratch=$(mktemp -d)
on_exit 'rm -rf "$scratch"'

# The bare page: one label in the system's font, nothing else, as the desktop's bare window.
mkdir "$scratch/bare"
description=$(generated_value build/web/web/generated/page_settings.h ProgramDescription)
printf '<!DOCTYPE html>\n<html lang="ru"><head><meta charset="utf-8"><title>Bare page</title></head><body><span>%s</span></body></html>\n' \
  "$description" >"$scratch/bare/index.html"
# The floor: the page's own document, without what it fetches.
mkdir "$scratch/floor"
node web/benchmark/make_floor.mjs build/web/site/index.html "$scratch/floor/index.html"
serve_folder build/web/site
page_url=$server_url
serve_folder "$scratch/bare"
bare_url=$server_url
serve_folder "$scratch/floor"
floor_url=$server_url

export CHROME_PATH=/usr/bin/chromium
echo "== Timings"
(cd web/benchmark && node benchmark.mjs "$page_url" "$bare_url" "$rounds")
echo "== A first visit on a slow phone"
(cd web/benchmark && node phone_benchmark.mjs "$page_url" "$floor_url" "$bare_url" "$rounds")
echo "== Bytes"
node web/benchmark/transfer_sizes.mjs build/web/site
echo "== Lighthouse"
for form in desktop mobile; do
  preset=()
  [[ $form == desktop ]] && preset=(--preset=desktop)
  (cd web/benchmark && npx lighthouse "$page_url" "${preset[@]}" --quiet \
    --only-categories=performance,accessibility,best-practices,seo --output=json \
    --output-path="$scratch/$form.json" --chrome-flags="--headless=new --no-sandbox")
  node -e '
    const report = require(process.argv[1]);
    const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
    console.log(`${process.argv[2]}: ${scores.join(", ")} (goal 100 each)`);' "$scratch/$form.json" "$form"
done
