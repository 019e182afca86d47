#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the web page in Debian's Chromium under the Orca screen reader on a virtual display with
# a private session bus and accessibility bus, drives a calculation with the keyboard alone as a
# blind player would, and prints what Orca says after each step (the SPEECH OUTPUT lines of its
# debug log), «Посчитать» among them. No sound card is needed. Run as root; builds the page.
# Usage: web-orca-session.sh
#        ORCA_LOG=FILE keeps Orca's whole debug log there.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh orca web
bash scripts/web-build.sh >/dev/null
site=$PWD/build/web/site
server=$PWD/web/tests/static_server.mjs

scratch=$(mktemp -d)
pids=()
cleanup() {
  [[ -n ${ORCA_LOG:-} && -f $scratch/orca.log ]] && cp "$scratch/orca.log" "$ORCA_LOG"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true  # Chromium writes its profile until it has ended
  [[ -f $scratch/bus.pid ]] && kill "$(cat "$scratch/bus.pid")" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
chmod 700 "$XDG_RUNTIME_DIR"

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

dbus-daemon --session --fork --address="unix:path=$scratch/bus" --print-address=3 \
  --print-pid=4 3>"$scratch/bus.addr" 4>"$scratch/bus.pid"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus.addr")
export DBUS_SESSION_BUS_ADDRESS

openbox >/dev/null 2>&1 &
pids+=($!)

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true && break
  sleep 0.1
done
dbus-send --session --type=method_call --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
  variant:boolean:true

# Orca runs on the system's own Python, which has its bindings. It buffers its debug file; this
# opens it line-buffered so it can be read while Orca runs.
log=$scratch/orca.log
cat >"$scratch/orca_line_buffered.py" <<'PYTHON'
import builtins, runpy, sys
log = sys.argv[1]
real_open = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return real_open(file, mode, buffering=1, encoding="utf-8")
    return real_open(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["orca", "-u", sys.argv[2], "--debug-file=" + log]
runpy.run_path("/usr/bin/orca", run_name="__main__")
PYTHON
# Orca would read the whole page aloud when it loads; this session listens to the commands.
mkdir -p "$scratch/orca-prefs"
cat >"$scratch/orca-prefs/user-settings.conf" <<'JSON'
{"general": {"sayAllOnLoad": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {},
                          "keybindings": {}, "sayAllOnLoad": false}},
 "pronunciations": {}, "keybindings": {}}
JSON
/usr/bin/python3 "$scratch/orca_line_buffered.py" "$log" "$scratch/orca-prefs" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do grep -q "Screen reader on\|SPEECH OUTPUT" "$log" 2>/dev/null && break; sleep 0.1; done

port=$(node -e 'const s = require("net").createServer().listen(0, "127.0.0.1", () => { console.log(s.address().port); s.close(); })')
node "$server" "$site" "$port" >/dev/null &
pids+=($!)
until node -e "fetch('http://127.0.0.1:$port/').then(() => process.exit(0), () => process.exit(1))" 2>/dev/null; do
  sleep 0.1
done

# The page in a window of its own, its accessibility tree on the bus from the start, with no
# offer to translate it.
mkdir -p "$scratch/chromium/Default"
echo '{"translate": {"enabled": false}}' >"$scratch/chromium/Default/Preferences"
chromium --no-sandbox --test-type --user-data-dir="$scratch/chromium" --no-first-run \
  --no-default-browser-check --lang=ru --disable-features=Translate --disable-gpu \
  --force-renderer-accessibility --window-size=800,640 \
  --app="http://127.0.0.1:$port/" >/dev/null 2>&1 &
pids+=($!)

spoken_so_far=0
# Prints what Orca has said since the last call, under a heading.
say_step() {
  sleep "${2:-1.5}"
  echo "== $1"
  local lines
  lines=$(grep -a "SPEECH OUTPUT:" "$log" | sed "s/^.*SPEECH OUTPUT: //")
  tail -n +$((spoken_so_far + 1)) <<<"$lines" | grep -v "^$" |
    sed "s/ *{'established': False}//; s/^/   /" || true
  spoken_so_far=$(wc -l <<<"$lines")
}
key() { xdotool key --delay 150 "$@"; }

say_step "start: the page opens, the spearmen's selector has the focus" 8
key Down
say_step "Down: the swordsmen"
key Tab Tab
say_step "Tab, Tab to the spearmen's count"
xdotool type --delay 150 100
say_step "typing 100"
key shift+Tab
say_step "Shift+Tab to «Посчитать»"
key space
say_step "Space: «Посчитать»" 3
key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab
say_step "Tab on to «Сброс»"
key space
say_step "Space: «Сброс»" 3
