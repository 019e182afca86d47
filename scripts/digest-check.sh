#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The same figures from every compiler and flag set: builds the model with g++, with clang and
# with g++ -O3 -ffast-math, runs the model's tests in each (they include the digest of 100000
# seeded armies against tools/army_digest.expected), and runs a Windows x64 build of the digest
# under wine64.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh build model-tests clang windows wine

expected=$(head -n1 tools/army_digest.expected)
model_only=(-G Ninja -DBRIVOLT_BUILD_UI=OFF -DBRIVOLT_WARNINGS_AS_ERRORS=ON)

# Runs a build step quietly, and shows what it printed only when it fails.
quietly() {
  local output
  if ! output=$("$@" 2>&1); then
    echo "$output"
    return 1
  fi
}

check_build() {  # name, cmake arguments…
  local name=$1; shift
  quietly cmake -S . -B "build/$name" "${model_only[@]}" "$@"
  quietly cmake --build "build/$name"
  ctest --test-dir "build/$name" --output-on-failure | tail -n 3
  echo "$name: $("build/$name/tools/army_digest")"
}

check_build digest-gcc -DCMAKE_BUILD_TYPE=Release
check_build digest-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
check_build digest-fastmath -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS=-O3 -ffast-math"

quietly cmake -S . -B build/digest-windows "${model_only[@]}" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE=cmake/x86_64-w64-mingw32.cmake -DBRIVOLT_BUILD_TESTS=OFF \
  -DBRIVOLT_BUILD_TOOLS=ON
quietly cmake --build build/digest-windows --target army_digest
export WINEPREFIX="$PWD/build/digest-windows/wine" WINEDEBUG=-all
windows=$(/usr/lib/wine/wine64 build/digest-windows/tools/army_digest.exe 2>/dev/null | tr -d '\r')
echo "windows x64 under wine64: $windows"
[[ "$windows" == *"digest $expected" ]] || { echo "FAIL: the Windows build's digest differs"; exit 1; }
echo "digests: g++, clang, -O3 -ffast-math and Windows x64 all give $expected"
