#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program with MinGW-w64 (as root on Debian 12; installs what is missing):
# build/windows/brivolt.exe, the installer brivolt-VERSION-setup.exe and the portable zip
# brivolt-VERSION-windows-x64.zip beside it, and the tests that scripts/windows-test.sh runs.
# Arguments go to CMake: -DBRIVOLT_BUILD_WINDOWS_TESTS=OFF builds the program and packages only.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh build windows

# MinGW's GCC 12 reports a false -Wrestrict overlap in inlined std::string concatenation at -O3
# (GCC bug 105329); it stays a warning here instead of stopping the build.
cmake -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DCMAKE_CXX_FLAGS=-Wno-error=restrict \
  -DBRIVOLT_BUILD_TESTS=OFF -DBRIVOLT_BUILD_TOOLS=ON \
  -DBRIVOLT_WARNINGS_AS_ERRORS=ON "$@"
cmake --build build/windows
ls -l build/windows/brivolt.exe build/windows/brivolt-*-setup.exe build/windows/brivolt-*.zip
