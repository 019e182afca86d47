#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Retakes the README's pictures of the web page, docs/web-desktop.png and docs/web-phone.png,
# after a calculation, in Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh

bash scripts/web-build.sh >/dev/null
npm_tools web/tests
serve_folder build/web/site
node web/tests/screenshots.mjs "$server_url" "$PWD/docs/web-desktop.png" "$PWD/docs/web-phone.png"
echo "docs/web-desktop.png and docs/web-phone.png retaken"
