#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every bitmap in the build depends on the picture tool's file itself, so an incremental build
# after a change to the tool decodes the pictures again (an order-only dependency on the tool's
# target would let a broken tool pass until a clean build). Asks the build's own graph.
# Usage: pictures-follow-the-tool-test.sh BUILD_DIR TOOL BITMAP...
set -euo pipefail
build=$1
tool=$(realpath --relative-to="$build" "$2")
shift 2
failures=0
for bitmap in "$@"; do
  inputs=$(ninja -C "$build" -t query "$(realpath --relative-to="$build" "$bitmap")" |
    sed -n '/^  input:/,/^  outputs:/p')
  # Explicit and implicit inputs are listed plainly, order-only ones after "||".
  if ! grep -qx "    \(| \)\?$tool" <<<"$inputs"; then
    echo "FAIL: $bitmap is not rebuilt when $tool changes; its inputs:"
    echo "$inputs"
    failures=$((failures + 1))
  fi
done
((failures == 0)) && echo "every bitmap follows $tool"
exit $((failures > 0))
