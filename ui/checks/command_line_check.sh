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

# A plan printed with no display: the words a screen reader hears, or an object of numbers; the
# plan as itself or in a page's address. The figures are worked example 3, a hundred spearmen.
hundred_words="Дерево 5000, глина 3000, железо 1000, население 100; пехота 0 д 8 ч 30 м 50 с; кавалерия 0 д 0 ч 0 м 0 с; осадные орудия 0 д 0 ч 0 м 0 с"
hundred_json='{"wood": 5000, "clay": 3000, "iron": 1000, "population": 100, "barracks": {"days": 0, "hours": 8, "minutes": 30, "seconds": 50}, "stable": {"days": 0, "hours": 0, "minutes": 0, "seconds": 0}, "workshop": {"days": 0, "hours": 0, "minutes": 0, "seconds": 0}}'
printed=(
  "--print Kol01=100|$hundred_words"
  "--print=Kol01=100&RB=RB12|$hundred_words"
  "--print https://brivolt.example/calc/?a=b#Kol01=%2B100&Kaz=1|$hundred_words"
  "--json --print Kol01=100|$hundred_json"
  "--print Kol01=100 --json|$hundred_json"
  "--print=|Дерево 0, глина 0, железо 0, население 0; пехота 0 д 0 ч 0 м 0 с; кавалерия 0 д 0 ч 0 м 0 с; осадные орудия 0 д 0 ч 0 м 0 с"
)
for case in "${printed[@]}"; do
  IFS='|' read -r arguments expected_out <<<"$case"
  read -ra words <<<"$arguments"
  run "$program" "${words[@]}"
  [[ $status == 0 ]] || fail "$arguments: exit status $status"
  [[ -z $err ]] || fail "$arguments: wrote to standard error: $err"
  [[ $out == "$expected_out" ]] || fail "$arguments: printed \"$out\""
done

# A plan that cannot be read, or an option without its plan, prints nothing and says why in one
# line.
unreadable=(
  "--print|Kol01=100&Kol13=1|«Kol13=1»"
  "--print|Kol01=%zz|«Kol01=%zz»"
  "--print||needs a plan"
  "--plan||needs a plan"
)
for case in "${unreadable[@]}"; do
  IFS='|' read -r option plan expected_err <<<"$case"
  arguments=("$option")
  [[ -z $plan ]] || arguments+=("$plan")
  run "$program" "${arguments[@]}"
  [[ $status == 2 ]] || fail "$option $plan: exit status $status, not 2"
  [[ -z $out ]] || fail "$option $plan: wrote to standard output: $out"
  lines=$(grep -c . <<<"$err" || true)
  [[ $lines == 1 && $err == *"$expected_err"* ]] ||
    fail "$option $plan: standard error is not one line about it: $err"
done

# An answer that cannot be written is an error, said on standard error: a full device, and a
# standard output that is closed.
for arguments in --version -v --help -h "--print Kol01=1" "--json --print Kol01=1"; do
  read -ra words <<<"$arguments"
  for sink in full closed; do
    status=0
    if [[ $sink == full ]]; then
      env -i PATH="$PATH" HOME="$scratch" "$program" "${words[@]}" >/dev/full 2>"$scratch/err" ||
        status=$?
    else
      env -i PATH="$PATH" HOME="$scratch" "$program" "${words[@]}" >&- 2>"$scratch/err" ||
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
