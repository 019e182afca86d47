#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the calculator under the Orca screen reader on a virtual display with a private session
# bus and accessibility bus, drives it with the keyboard alone as a blind player would, and
# prints what Orca says after each step (the SPEECH OUTPUT lines of its debug log), each step
# waited for until Orca has spoken. No sound card or sound server is needed: Orca speaks into one
# of the session's own. Run as root after a build; takes about a minute.
# Usage: orca-session.sh [PROGRAM]   (default: build/test/ui/brivolt)
#        ORCA_LOG=FILE keeps Orca's whole debug log there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh orca
program=$(realpath "${1:-build/test/ui/brivolt}")

source scripts/screen-reader-session.sh
screen_reader_start

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb "$program" \
  >/dev/null 2>&1 &
pids+=($!)

say_step "start: the window opens, the spearmen's selector has the focus" "Копейщики"
key Tab Tab
say_step "Tab, Tab to the spearmen's count" "Копейщики, количество"
xdotool type --delay 150 100
say_step "typing 100"
key ctrl+Left ctrl+Right Home End shift+Home shift+End
say_step "Ctrl+Left, Ctrl+Right, Home, End, Shift+Home, Shift+End in the field"
key shift+Tab space
say_step "Shift+Tab to «Посчитать», Space" "Дерево"
key shift+Tab Down
say_step "Shift+Tab to the selectors, Down" "Мечники"
key shift+Tab
say_step "Shift+Tab to «?»" "О программе"
key space
say_step "Space: the about box" "OK"
key Return
say_step "Enter closes it" "О программе"
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
say_step "Tab on to «Сброс»" "Сброс"
key space
say_step "Space: «Сброс»" "Сброшено"
