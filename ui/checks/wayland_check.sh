#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program natively on Wayland, under weston's headless backend: its window must appear
# with its caption and application id, be painted (seen in a screenshot, which weston allows
# when started with --debug), and the program must log nothing. The headless backend has no
# input devices and weston has no other way to ask a window to close, so the program is ended
# with SIGTERM afterwards.
# Usage: wayland_check.sh PROGRAM CAPTION APP_ID SCREENSHOT_CHECK [SCREENSHOT]
# (SCREENSHOT: where to keep the screenshot of the painted window)
set -euo pipefail
program=$1 caption=$2 app_id=$3 screenshot_check=$4 keep=${5:-}

scratch=$(mktemp -d)
weston_pid= program_pid=
finish() {
  [[ -z $program_pid ]] || kill "$program_pid" 2>/dev/null || true
  [[ -z $weston_pid ]] || kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$scratch"
}
trap finish EXIT
mkdir -m 700 "$scratch/run" "$scratch/shots"
fail() {
  echo "FAIL: $*"
  echo "--- weston's log (last lines)"
  grep -v '\[proto\]' "$scratch/weston.log" | tail -n 20 || true
  exit 1
}

# Waits up to SECONDS for a command to succeed.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq $((seconds * 10))); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

socket=brivolt-check
# No opening animation, which would show the window half faded in; a plain background without a
# panel, so that only the window is light.
cat >"$scratch/weston.ini" <<'EOF'
[shell]
animation=none
startup-animation=none
background-color=0xff203040
panel-position=none
EOF
session=(env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/run"
         XDG_CONFIG_HOME="$scratch/config")
# The protocol log shows what the program asks of the compositor: its caption and its id.
"${session[@]}" weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$socket" --config="$scratch/weston.ini" --idle-time=0 --debug \
  --logger-scopes=log,proto \
  --log="$scratch/weston.log" >"$scratch/weston.out" 2>&1 &
weston_pid=$!
wait_for 20 test -S "$scratch/run/$socket" || fail "weston did not start"

"${session[@]}" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$program" \
  >"$scratch/program.out" 2>"$scratch/program.err" &
program_pid=$!

asked() { grep -qF "xdg_toplevel@" "$scratch/weston.log" && grep -qF "$1" "$scratch/weston.log"; }
wait_for 20 asked "set_title(\"$caption\")" || fail "no window captioned \"$caption\""
asked "set_app_id(\"$app_id\")" || fail "the window does not carry the id $app_id"

painted() {
  rm -f "$scratch"/shots/*.png
  (cd "$scratch/shots" && "${session[@]}" WAYLAND_DISPLAY="$socket" weston-screenshooter) ||
    return 1
  "$screenshot_check" "$scratch"/shots/*.png >"$scratch/painted"
}
if ! wait_for 20 painted; then
  cat "$scratch/painted" 2>/dev/null || true
  fail "the window was not painted"
fi
head -n 1 "$scratch/painted"
[[ -z $keep ]] || cp "$scratch"/shots/*.png "$keep"

kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
for stream in out err; do
  [[ ! -s $scratch/program.$stream ]] ||
    fail "the program wrote to standard $stream: $(head -c 2000 "$scratch/program.$stream")"
done

kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=
echo "weston's headless backend cannot ask the window to close; ended the program with SIGTERM" \
  "(exit status $status)"
echo "wayland: passed"
