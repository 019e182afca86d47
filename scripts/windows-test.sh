#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program and runs its tests under wine64 on a private X server, in a fresh
# wine prefix in a temporary folder: the window driven by messages, the window at 120, 144 and
# 192 dpi, one real start, the digest of the program's model, and the zip, installer and
# uninstaller. Arguments go to ctest: windows-test.sh -R win32.window.Window.Pictures runs
# that group alone.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/windows-build.sh
bash scripts/deps.sh wine

scratch=$(mktemp -d)
source scripts/windows-prefix.sh
cleanup() {
  windows_prefix_stop "$scratch"
  rm -rf "$scratch"
}
trap cleanup EXIT
windows_prefix "$scratch"

# Large enough for the window at 192 dpi, which is twice its designed size.
xvfb-run --auto-servernum --server-args="-screen 0 2048x1536x24 -nolisten tcp" \
  ctest --test-dir build/windows/win32/tests --output-on-failure "$@"
