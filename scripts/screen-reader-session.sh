# SPDX-License-Identifier: GPL-3.0-or-later
# The Orca screen reader on a virtual display with a private session bus and accessibility bus,
# for the hand-run screen reader sessions. Source this file (its packages: the orca group of
# scripts/deps.sh), then call
#   screen_reader_start [SETTINGS]   SETTINGS: an Orca user-settings.conf to start with
# and start the program to listen to, adding its PID to pids. say_step HEADING [PATTERN] waits
# for Orca to speak (and to say PATTERN, an extended regular expression, when given) and prints
# what it has said since the last step (the SPEECH OUTPUT lines of its debug log); key KEY...
# presses keys. Orca speaks into a sound server of the session's own with no sound card behind
# it, whatever the machine's own sound set-up. Every process started ends when the sourcing
# script exits.
#        ORCA_LOG=FILE keeps Orca's whole debug log there.

source scripts/lib.sh

scratch=$(mktemp -d)
pids=()
log=$scratch/orca.log
spoken_so_far=0

screen_reader_cleanup() {
  [[ -n ${ORCA_LOG:-} && -f $log ]] && cp "$log" "$ORCA_LOG"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait "${pids[@]}" 2>/dev/null || true  # a browser writes its profile until it has ended
  [[ -f $scratch/bus.pid ]] && kill "$(cat "$scratch/bus.pid")" 2>/dev/null || true
  rm -rf "$scratch"
}
on_exit screen_reader_cleanup

screen_reader_display() {
  export HOME=$scratch XDG_RUNTIME_DIR=$scratch/run XDG_CONFIG_HOME=$scratch/config
  mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME"
  chmod 700 "$XDG_RUNTIME_DIR"
  # The X server takes a free display and names it once it is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  pids+=($!)
  wait_for 30 "the X server" grep -q . "$scratch/display"
  export DISPLAY=:$(cat "$scratch/display")
  openbox >/dev/null 2>&1 &
  pids+=($!)
}

# Speech goes to a null sink of a sound server of this session's own: a machine with no sound
# server running, or none installed, hears nothing but does not hold Orca up either.
screen_reader_sound() {
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm \
    -L "module-native-protocol-unix socket=$scratch/pulse.sock auth-anonymous=1" \
    -L "module-null-sink sink_name=nullsink" >/dev/null 2>&1 &
  pids+=($!)
  wait_for 30 "the sound server" test -S "$scratch/pulse.sock"
  export PULSE_SERVER=unix:$scratch/pulse.sock
}

screen_reader_buses() {
  dbus-daemon --session --fork --address="unix:path=$scratch/bus" --print-address=3 \
    --print-pid=4 3>"$scratch/bus.addr" 4>"$scratch/bus.pid"
  DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$scratch/bus.addr")
  export DBUS_SESSION_BUS_ADDRESS
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  pids+=($!)
  wait_for 30 "the accessibility bus" bus_has_owner org.a11y.Bus
  dbus-send --session --type=method_call --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true
}

# Orca runs on the system's own Python, which has its bindings. It buffers its debug file; this
# opens it line-buffered so it can be read while Orca runs.
screen_reader_orca() {  # [settings]
  mkdir -p "$scratch/orca-prefs"
  [[ -z ${1:-} ]] || cp "$1" "$scratch/orca-prefs/user-settings.conf"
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
  /usr/bin/python3 "$scratch/orca_line_buffered.py" "$log" "$scratch/orca-prefs" >/dev/null 2>&1 &
  pids+=($!)
  wait_for 120 "Orca" grep -q "Screen reader on\|SPEECH OUTPUT" "$log"
}

screen_reader_start() {  # [settings]
  screen_reader_display
  screen_reader_buses
  screen_reader_sound
  screen_reader_orca "${1:-}"
}

bus_has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$1" | grep -q true
}

# Everything Orca has said so far, a line each, and how many lines that is.
spoken() { grep -a "SPEECH OUTPUT:" "$log" | sed "s/^.*SPEECH OUTPUT: //; s/ *{'established': False}//"; }
count() { if [[ -z $1 ]]; then echo 0; else wc -l <<<"$1"; fi; }

# Waits until Orca has said something since the last step (something matching PATTERN, an
# extended regular expression, when given) and then been silent for a second, for at most 20 s;
# prints what it said under a heading. Fails if it never did.
say_step() {  # heading [pattern]
  local heading=$1 pattern=${2:-.} lines said=$spoken_so_far quiet=0 heard=false
  for _ in $(seq 200); do
    sleep 0.1
    lines=$(spoken)
    if (($(count "$lines") > said)); then said=$(count "$lines") quiet=0; else quiet=$((quiet + 1)); fi
    if ((quiet >= 10)) && tail -n +$((spoken_so_far + 1)) <<<"$lines" | grep -Eq -- "$pattern"; then
      heard=true
      break
    fi
  done
  echo "== $heading"
  tail -n +$((spoken_so_far + 1)) <<<"$lines" | grep -v "^$" | sed "s/^/   /" || true
  spoken_so_far=$(count "$lines")
  $heard || echo "   (not heard within 20 s: «$pattern»)" >&2
  $heard
}
key() { xdotool key --delay 150 "$@"; }
