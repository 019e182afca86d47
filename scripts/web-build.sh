#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web page with Debian's emscripten: the static site in build/web/site/ and its zip,
# build/web/brivolt-web-VERSION.zip, to put on any static host; also the wasm model's tests.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh web

# emcc needs node's acorn from Debian's packages at -O1 and above; emscripten 3.1.6's output
# fetches its .wasm under node unless node's own fetch is off.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DBRIVOLT_BUILD_UI=OFF -DBRIVOLT_BUILD_TESTS=OFF -DBRIVOLT_BUILD_WEB=ON \
  -DBRIVOLT_WARNINGS_AS_ERRORS=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" >/dev/null
cmake --build build/web -j4
echo "The site: build/web/site/; to deploy: $(ls build/web/brivolt-web-*.zip)"
