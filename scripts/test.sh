#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: the whole program with its
# window tests, then all of it again under the address and undefined-behaviour sanitizers, the
# same figures from every compiler, the Windows program under wine, the model on aarch64, the
# fuzzers, the licence lines and the Debian package. Prints how long each step took.
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/lib.sh

timings=()
logs=$(mktemp -d)
on_exit 'rm -rf "$logs"'
failed=""
# Runs one step and notes its time under its kind (installs, build, tests, or checks, which
# build and test in one go). Its output is kept, so a failed run ends with the step's last lines.
step() {  # kind, name, command…
  local kind=$1 name=$2 start=$SECONDS
  shift 2
  echo "== $name"
  if ! "$@" 2>&1 | tee "$logs/step.log"; then
    failed=$name
    exit 1
  fi
  timings+=("$kind $((SECONDS - start)) $name")
}
summary() {
  echo "== time taken"
  ((${#timings[@]} == 0)) || printf '%s\n' "${timings[@]}" | awk '{ name = $3; for (i = 4; i <= NF; i++) name = name " " $i
    printf "  %-8s %5d s  %s\n", $1, $2, name; total[$1] += $2; all += $2 }
    END { split("installs build tests checks", kinds)
          for (k = 1; k in kinds; k++) printf "  %-8s %5d s  in all\n", kinds[k], total[kinds[k]]
          printf "  %-8s %5d s\n", "in all", all }'
  if [[ -n $failed ]]; then
    echo "== FAILED: the step \"$failed\"; its last lines:"
    tail -n 40 "$logs/step.log" | sed 's/^/  /'
    echo "== FAILED: the step \"$failed\""
  fi
}
on_exit summary

configure_and_build() {  # build folder, cmake arguments…
  local folder=$1
  shift
  cmake -S . -B "$folder" "$@"
  cmake --build "$folder"
}

# Every package of the steps below, before the first of them.
step installs "packages" bash scripts/deps.sh test

native=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVOLT_WARNINGS_AS_ERRORS=ON
        -DBRIVOLT_BUILD_BENCHMARKS=ON)
step build "native build" configure_and_build build/test "${native[@]}"
step tests "native tests" ctest --test-dir build/test --output-on-failure

# The whole program again, window tests included, under the address and undefined-behaviour
# sanitizers; a leak in a system library the program cannot free is suppressed by name.
sanitize=(-G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIVOLT_WARNINGS_AS_ERRORS=ON
  "-DCMAKE_CXX_FLAGS=-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
step build "sanitizer build" configure_and_build build/sanitize "${sanitize[@]}"
step tests "sanitizer tests" env ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
  UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  LSAN_OPTIONS=suppressions="$PWD/ui/tests/leak_suppressions.txt" \
  ctest --test-dir build/sanitize --output-on-failure

# The same figures from g++, clang, -O3 -ffast-math and a Windows x64 build under wine64.
step checks "digests" bash scripts/digest-check.sh

# The Windows program: built with MinGW-w64, its tests run under wine64.
step build "Windows build" bash scripts/windows-build.sh
step tests "Windows tests" bash scripts/windows-test.sh

# The Windows zip and installer: two builds of the last commit compared byte for byte.
step checks "Windows packages" bash scripts/windows-package-check.sh

# The web page: the wasm model under node, the page on Debian's Chromium, desktop and phones.
step tests "web page tests" bash scripts/web-test.sh

# The plans the page made for the worked examples, opened in the Qt window, in the Windows window
# under wine and printed for scripts: the same figures everywhere.
step tests "plans across windows" bash scripts/plan-check.sh build/web/page-plans.txt

# The model's tests and the digest on aarch64, under qemu.
step checks "aarch64" bash scripts/aarch64-check.sh

# About a minute of fuzzing for each target, from the committed seeds.
step tests "fuzzing" bash scripts/fuzz.sh 60

# Every source file names its licence.
step tests "licence lines" bash scripts/licence-check.sh

# The Debian package: two builds compared, lintian, and install, start from the menu entry and
# remove in a scratch root, never touching a brivolt installed on this machine.
step checks "Debian package" bash scripts/package-check.sh
