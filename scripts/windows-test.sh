#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and runs its tests under wine64 on a private X server, in a fresh
# wine prefix in a temporary folder: the window driven by messages, one real start, the digest
# of the program's model, and the zip, installer and uninstaller.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/windows-build.sh
# The fonts package holds wine's own faces, MS Sans Serif among them.
bash scripts/install-missing.sh wine64 fonts-wine xvfb xauth

scratch=$(mktemp -d)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24 -nolisten tcp" bash -c '
  set -e
  /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1
  /usr/lib/wine/wineserver -w
  ctest --test-dir build/windows/win32/tests --output-on-failure'
