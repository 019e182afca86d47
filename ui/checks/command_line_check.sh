#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line with no display at all: the two options answer on standard output
# and exit 0 (1, with a line on standard error, when the answer cannot be written), and without a
# usable display the program says so in one line and exits 1.
# Usage: command_line_check.sh PROGRAM VERSION_LINE
set -euo pipefail
program=$1
version_line=$2

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"

# An X display number with no server behind it.
unused_display=77
while [[ -e /tmp/.X11-unix/X$unused_display || -e /tmp/.X$unused_display-lock ]]; do
  unused_display=$((unused_display + 1))
done

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Runs the program in an environment of only the given variables; sets status, out and err.
run() {
  local status_file="$scratch/status"
  env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/run" "$@" \
    >"$scratch/out" 2>"$scratch/err" && echo 0 >"$status_file" || echo $? >"$status_file"
  status=$(<"$status_file")
  out=$(<"$scratch/out")
  err=$(<"$scratch/err")
}

# environment and arguments | expected exit status | what standard output holds
answers=(
  "--version|0|=$version_line"
  "-v|0|=$version_line"
  "--no-such-option --version|0|=$version_line"
  "--help|0|~Usage: "
  "-h|0|~--version"
)
for case in "${answers[@]}"; do
  IFS='|' read -r arguments expected_status expected_out <<<"$case"
  read -ra words <<<"$arguments"
  run "$program" "${words[@]}"
  [[ $status == "$expected_status" ]] || fail "$arguments: exit status $status"
  [[ -z $err ]] || fail "$arguments: wrote to standard error: $err"
  case $expected_out in
    # The exact bytes, its line end included (which $(<file) would drop).
    =*) printf '%s\n' "${expected_out#=}" | cmp -s - "$scratch/out" ||
          fail "$arguments: printed $(od -An -c "$scratch/out" | tr -s ' ')" ;;
    ~*) [[ $out == *"${expected_out#\~}"* ]] || fail "$arguments: printed \"$out\"" ;;
  esac
done

# An answer that cannot be written is an error, said on standard error: a full device, and a
# standard output that is closed.
for arguments in --version -v --help -h; do
  for sink in full closed; do
    status=0
    if [[ $sink == full ]]; then
      env -i PATH="$PATH" HOME="$scratch" "$program" "$arguments" >/dev/full 2>"$scratch/err" ||
        status=$?
    else
      env -i PATH="$PATH" HOME="$scratch" "$program" "$arguments" >&- 2>"$scratch/err" ||
        status=$?
    fi
    err=$(<"$scratch/err")
    [[ $status == 1 ]] || fail "$arguments, standard output $sink: exit status $status, not 1"
    lines=$(grep -c . <<<"$err" || true)
    [[ $lines == 1 && $err == *"cannot write to standard output"* ]] ||
      fail "$arguments, standard output $sink: standard error is not one line about it: $err"
  done
done

no_displays=(
  "no display set|"
  "an X display nobody serves|DISPLAY=:$unused_display"
  "a Wayland display nobody serves|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=brivolt-nowhere"
)
for case in "${no_displays[@]}"; do
  IFS='|' read -r what variables <<<"$case"
  read -ra settings <<<"$variables"
  run "${settings[@]}" "$program"
  [[ $status == 1 ]] || fail "$what: exit status $status, not 1"
  [[ -z $out ]] || fail "$what: wrote to standard output: $out"
  lines=$(grep -c . <<<"$err" || true)
  [[ $lines == 1 && $err == *"no usable display"* ]] ||
    fail "$what: standard error is not one line about the display: $err"
  echo "$what: $err"
done

if ((failures)); then
  echo "command line: $failures failed"
  exit 1
fi
echo "command line: passed"
