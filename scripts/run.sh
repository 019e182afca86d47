#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the calculator and opens its window; arguments go to the
# program (bash scripts/run.sh --version).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIVOLT_BUILD_TESTS=OFF
cmake --build build/release --target brivolt
exec build/release/ui/brivolt "$@"
