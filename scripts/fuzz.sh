#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), starting from
# the committed seed corpus. The corpus grows in a copy in the build tree, never in the sources.
# Exits non-zero on any crash, sanitizer report or disagreement, and prints how many inputs each
# target ran.
# Usage: fuzz.sh [SECONDS]   (as root, so that missing packages can be installed)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS]" >&2
  exit 2
fi

bash scripts/deps.sh build fuzz

build=build/fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_COMPILER=clang++-14 \
  -DBRIVOLT_BUILD_UI=OFF -DBRIVOLT_BUILD_TESTS=OFF -DBRIVOLT_BUILD_FUZZERS=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -g -O1"
cmake --build "$build" --target fuzz_number_rule fuzz_army

export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

# target, corpus folder, longest input; both use the number rule's dictionary
runs=(
  "fuzz_number_rule number_rule 128"
  "fuzz_army army 512"
)
status=0
summary=()
for run in "${runs[@]}"; do
  read -r target corpus max_len <<<"$run"
  work="$build/work/$corpus"
  artifacts="$build/artifacts/$corpus"
  log="$build/$target.log"
  # The seeds join what earlier runs found; a failing input shows only this run's findings.
  rm -rf "$artifacts"
  mkdir -p "$work" "$artifacts"
  cp -r "fuzz/corpus/$corpus/." "$work/"

  echo "== $target for ${seconds}s"
  rc=0
  "$build/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len="$max_len" \
    -artifact_prefix="$artifacts/" -dict=fuzz/number_rule.dict "$work" >"$log" 2>&1 || rc=$?
  grep -E '^Done |^stat::' "$log" || true

  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  verdict=ok
  if ((rc != 0)) || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|^\*\*\* (number rule|army):' "$log" ||
     [[ -n "$(ls -A "$artifacts")" ]]; then
    verdict="FAILED (exit $rc; log $log; inputs in $artifacts)"
    status=1
    echo "-- what went wrong:"
    grep -E -A3 '^\*\*\* (number rule|army):|^SUMMARY:|runtime error:' "$log" | head -n 40 || true
  fi
  summary+=("$target: ${execs:-?} executions, ${rate:-?}/s: $verdict")
done

echo "== summary"
printf '%s\n' "${summary[@]}"
exit "$status"
