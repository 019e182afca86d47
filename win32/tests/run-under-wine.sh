#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one Windows program under wine64 in the prefix the test run prepared, then stops that
# prefix's server and waits for it, so the next program never meets a server shutting down.
set -uo pipefail
: "${WINEPREFIX:?run the Windows tests through scripts/windows-test.sh}"
: "${DISPLAY:?run the Windows tests through scripts/windows-test.sh}"
export WINEDEBUG=${WINEDEBUG:--all}
/usr/lib/wine/wine64 "$@"
status=$?
/usr/lib/wine/wineserver -k 2>/dev/null
if ! timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null; then
  echo "FAIL: the prefix's wine server did not stop within 60 s" >&2
  exit 1
fi
exit "$status"
