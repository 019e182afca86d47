#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page and serves it on this machine only, with the server the tests use, at the
# address it prints, until stopped with Ctrl+C. Usage: web-serve.sh [PORT]   (default: a port
# the system picks)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-build.sh
echo "Ctrl+C stops the server."
exec node web/tests/static_server.mjs build/web/site "${1:-0}"
