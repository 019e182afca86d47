#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the README's pictures of the web page, docs/web-desktop.png and docs/web-phone.png,
# after a calculation, in Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-build.sh >/dev/null
(cd web/tests && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --prefer-offline --no-audit --no-fund --loglevel=error)
port=$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })')
node web/tests/static_server.mjs build/web/site "$port" >/dev/null &
server=$!
trap 'kill $server' EXIT
until node -e "fetch('http://127.0.0.1:$port/').then(() => process.exit(0), () => process.exit(1))" 2>/dev/null; do
  sleep 0.1
done
node web/tests/screenshots.mjs "http://127.0.0.1:$port/" "$PWD/docs/web-desktop.png" "$PWD/docs/web-phone.png"
echo "docs/web-desktop.png and docs/web-phone.png retaken"
