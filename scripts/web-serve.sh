#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page and serves it on this machine only, at the address it prints, until
# stopped with Ctrl+C. Usage: web-serve.sh [PORT]   (default: a free one)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/web-build.sh
port=${1:-$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')}
echo "Serving the calculator at http://127.0.0.1:$port/ (Ctrl+C stops)"
cd build/web/site
exec python3 -m http.server "$port" --bind 127.0.0.1
