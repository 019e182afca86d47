#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time (until the window is shown and painted) and peak memory of the calculator
# against a bare Qt window with one label, side by side under Xvfb, alternating the two.
# Usage: scripts/startup-benchmark.sh [RUNS]   (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
runs="${1:-21}"

bash scripts/deps.sh run window-tests benchmarks
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIVOLT_BUILD_TESTS=OFF \
  -DBRIVOLT_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target brivolt bare_window startup_probe army_benchmark

# The window is found by its caption, taken from the header the build generated.
caption=$(generated_value build/bench/form/generated/program_version.h FormCaption)
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -br" \
  build/bench/bench/startup_probe "$runs" \
  build/bench/ui/brivolt "$caption" build/bench/bench/bare_window "Bare Qt window"

# A plan printed for a script beside --version: neither opens a display or creates a window, so
# both run with none set, alternating; medians in milliseconds.
plan='Kol01=500&Kol02=300&Kol03=1000&Kol06=800&Kol09=100&Kol12=2&Kaz=20&Kon=15&Mas=10'
version_times=()
print_times=()
for _ in $(seq "$runs"); do
  for which in version print; do
    start=$(date +%s%N)
    if [[ $which == version ]]; then
      env -u DISPLAY -u WAYLAND_DISPLAY build/bench/ui/brivolt --version >/dev/null
      version_times+=($(( ($(date +%s%N) - start) / 1000 )))
    else
      env -u DISPLAY -u WAYLAND_DISPLAY build/bench/ui/brivolt --print "$plan" --json >/dev/null
      print_times+=($(( ($(date +%s%N) - start) / 1000 )))
    fi
  done
done
median_ms() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { printf "%.2f", v[int((NR + 1) / 2)] / 1000 }'; }
version_ms=$(median_ms "${version_times[@]}")
print_ms=$(median_ms "${print_times[@]}")
printf 'brivolt --version          %8s ms (median of %s, no display)\n' "$version_ms" "$runs"
printf 'brivolt --print PLAN --json %7s ms (median of %s, no display), %s times --version\n' \
  "$print_ms" "$runs" "$(awk -v a="$print_ms" -v b="$version_ms" 'BEGIN { printf "%.2f", a / b }')"

build/bench/bench/army_benchmark --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# Instructions until the first frame is flushed to the screen, all threads counted: a figure that,
# unlike time, does not move with the machine's load.
if command -v valgrind >/dev/null; then
  scratch="$(mktemp -d)"
  on_exit 'rm -rf "$scratch"'
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -br" bash -c '
    set -euo pipefail
    source scripts/lib.sh
    for program in build/bench/ui/brivolt build/bench/bench/bare_window; do
      out="$0/$(basename "$program")"
      valgrind --tool=callgrind --dump-after="QWidgetRepaintManager::flush*" \
        --callgrind-out-file="$out.%p" "$program" >/dev/null 2>&1 &
      wait_for 60 "the first frame of $program under callgrind" compgen -G "$out.*.1"
      kill $! 2>/dev/null; wait $! 2>/dev/null || true
      printf "%-32s %s instructions until the first frame\n" "$program" \
        "$(sed -n "s/^summary: //p" "$out".*.1)"
    done' "$scratch"
fi
