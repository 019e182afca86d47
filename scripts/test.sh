#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the whole program with its
# window tests, then all of it again under the address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRIVOLT_WARNINGS_AS_ERRORS=ON -DBRIVOLT_BUILD_BENCHMARKS=ON
cmake --build build/test
ctest --test-dir build/test --output-on-failure

# The whole program again, window tests included, under the address and undefined-behaviour
# sanitizers; a leak in a system library the program cannot free is suppressed by name.
cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIVOLT_WARNINGS_AS_ERRORS=ON \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build/sanitize
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/ui/tests/leak_suppressions.txt" \
  ctest --test-dir build/sanitize --output-on-failure

# The same figures from g++, clang, -O3 -ffast-math and a Windows x64 build under wine64.
bash scripts/digest-check.sh

# The Windows program: built with MinGW-w64, its tests run under wine64.
bash scripts/windows-test.sh

# The web page: the wasm model under node, the page on Debian's Chromium, desktop and phones.
bash scripts/web-test.sh

# The model's tests and the digest on aarch64, under qemu.
bash scripts/aarch64-check.sh

# About a minute of fuzzing for each target, from the committed seeds.
bash scripts/fuzz.sh 60

# Every source file names its licence.
bash scripts/licence-check.sh

# The Debian package: two builds compared, lintian, and install, start from the menu entry and
# remove in a scratch root, never touching a brivolt installed on this machine.
bash scripts/package-check.sh
