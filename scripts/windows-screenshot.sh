#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes docs/windows-screenshot.png: the Windows program under wine, in the prefix the tests use,
# framed by a window manager on a private X server, after a calculation typed in as a person
# would, with the keyboard. Given a locale (en_US.UTF-8, C.UTF-8 ...) and a file, it takes the
# same picture on a system of that language instead.
# Usage: scripts/windows-screenshot.sh [LOCALE OUTPUT.png]
set -euo pipefail
cd "$(dirname "$0")/.."
locale=${1:-ru_RU.UTF-8}
output=$(realpath -m "${2:-docs/windows-screenshot.png}")
source scripts/lib.sh

bash scripts/windows-build.sh >/dev/null
bash scripts/deps.sh wine screenshot

scratch=$(mktemp -d)
source scripts/windows-prefix.sh
on_exit 'windows_prefix_stop "$scratch"; rm -rf "$scratch"'
windows_prefix "$scratch" "$locale"

# The caption as the build wrote it into the one generated header.
caption=$(generated_value build/windows/form/generated/program_version.h FormCaption)
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" bash -c '
  set -euo pipefail
  source scripts/lib.sh
  openbox &
  on_exit "kill $!"
  # Destroying the X window from outside leaves wine running, so the program is ended instead.
  /usr/lib/wine/wine64 build/windows/brivolt.exe &
  on_exit "kill $!; wait $! 2>/dev/null"
  wait_for 60 "the window captioned $1" xdotool search --name "^$1\$"
  window=$(xdotool search --name "^$1\$" | head -n 1)
  timeout 10 xdotool windowactivate --sync "$window"
  sleep 1
  # From the first selector: Tab to the button, Tab into the first count, and on through the
  # counts and levels; then Tab round to "Посчитать" and press it.
  xdotool key Tab Tab
  for count in 500 300 1000 200 50 800 100 150 100 50 1 2 - 20 15 10; do
    [[ $count == - ]] || xdotool type --delay 20 "$count"
    xdotool key Tab
  done
  xdotool key Tab Tab space
  sleep 1
  import -frame -window "$window" "$0"' "$output" "$caption"
echo "$output"
