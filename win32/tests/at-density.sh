#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program in a copy of the prepared prefix whose screen has DPI dots per inch.
# Usage: at-density.sh DPI PROGRAM.exe [ARGUMENT...]
set -euo pipefail
: "${WINEPREFIX:?run the Windows tests through scripts/windows-test.sh}"
dpi=$1
shift
here=$(dirname "$0")
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp -a "$WINEPREFIX" "$copy/prefix"
export WINEPREFIX=$copy/prefix
"$here/run-under-wine.sh" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
  /d "$dpi" /f >/dev/null
"$here/run-under-wine.sh" "$@"
