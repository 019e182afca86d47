#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of the Windows program under wine, until its window is shown and painted,
# against a bare Win32 window with one label, without a manifest and with the program's own
# (whose themed controls cost by themselves), and against a bare window with the same manifest,
# font and the same 30 edits, selectors and buttons at their places, which the program must have
# (goal: within 1.05 times that one), taking turns on one warm wine server under Xvfb. Prints
# medians and the three ratios. Not a test: the figures depend on the machine.
# Usage: scripts/windows-startup-benchmark.sh [RUNS]   (default 21)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib.sh
runs="${1:-21}"

bash scripts/windows-build.sh >/dev/null
bash scripts/deps.sh run window-tests benchmarks wine
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIVOLT_BUILD_TESTS=OFF \
  -DBRIVOLT_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target startup_probe

scratch=$(mktemp -d)
source scripts/windows-prefix.sh
on_exit 'windows_prefix_stop "$scratch"; rm -rf "$scratch"'
windows_prefix "$scratch"
# The probe starts a program without arguments: one small launcher for each.
for program in build/windows/brivolt.exe build/windows/win32/bare_window.exe \
  build/windows/win32/bare_window_themed.exe build/windows/win32/bare_controls.exe; do
  launcher="$scratch/$(basename "$program" .exe)"
  printf '#!/bin/sh\nexec /usr/lib/wine/wine64 "%s"\n' "$PWD/$program" >"$launcher"
  chmod +x "$launcher"
done

# The caption as the build wrote it into the one generated header.
caption=$(generated_value build/windows/form/generated/program_version.h FormCaption)
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -br" bash -c '
  /usr/lib/wine/wineserver -p  # one warm server for every run of every program
  build/bench/bench/startup_probe "$0" "$1/brivolt" "$2" \
    "$1/bare_window" "Bare Win32 window" "$1/bare_window_themed" "Bare Win32 window" \
    "$1/bare_controls" "Bare Win32 window"' \
  "$runs" "$scratch" "$caption"
