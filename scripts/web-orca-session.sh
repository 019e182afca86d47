#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the web page in Debian's Chromium under the Orca screen reader on a virtual display with
# a private session bus and accessibility bus, drives a calculation with the keyboard alone as a
# blind player would, and prints what Orca says after each step (the SPEECH OUTPUT lines of its
# debug log), «Посчитать» among them, each step waited for until Orca has spoken. No sound card
# or sound server is needed: Orca speaks into one of the session's own. Run as root; builds the
# page.
# Usage: web-orca-session.sh
#        ORCA_LOG=FILE keeps Orca's whole debug log there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh orca web
bash scripts/web-build.sh >/dev/null
site=$PWD/build/web/site

# Orca would read the whole page aloud when it loads; this session listens to the commands.
source scripts/screen-reader-session.sh
settings=$scratch/orca-settings.conf
cat >"$settings" <<'JSON'
{"general": {"sayAllOnLoad": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}, "sayAllOnLoad": false}},
 "pronunciations": {}, "keybindings": {}}
JSON
screen_reader_start "$settings"

serve_folder "$site"

# The page in a window of its own, its accessibility tree on the bus from the start, with no
# offer to translate it.
mkdir -p "$scratch/chromium/Default"
echo '{"translate": {"enabled": false}}' >"$scratch/chromium/Default/Preferences"
chromium --no-sandbox --test-type --user-data-dir="$scratch/chromium" --no-first-run \
  --no-default-browser-check --lang=ru --disable-features=Translate --disable-gpu \
  --force-renderer-accessibility --window-size=800,640 \
  --app="$server_url" >/dev/null 2>&1 &
pids+=($!)

say_step "start: the page opens, the spearmen's selector has the focus" "Копейщики"
key Down
say_step "Down: the swordsmen" "Мечники"
key Tab Tab
say_step "Tab, Tab to the spearmen's count" "Копейщики, количество"
xdotool type --delay 150 100
say_step "typing 100"
key shift+Tab
say_step "Shift+Tab to «Посчитать»" "Посчитать"
key space
say_step "Space: «Посчитать»" "Дерево"
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
say_step "Tab on to «Сброс»" "Сброс"
key space
say_step "Space: «Сброс»" "Сброшено"
