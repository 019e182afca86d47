#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The portable zip holds what it should; the installer, run silently under wine, installs the
# program, its Start-menu entry and its entry in the installed programs with its size, and its
# uninstaller leaves the prefix's files and registry as they were before; installed again, it
# takes the folder chosen the first time. The installer and the uninstaller speak Russian and
# carry the program's icon (WINDOW_TEST checks them).
# Usage: installer-test.sh SETUP.exe PORTABLE.zip PROGRAM.exe WINDOW_TEST.exe ICON.ico
#        (in the prepared prefix)
set -euo pipefail
setup=$1 zip=$2 program=$3 window_test=$4 icon=$5
here=$(dirname "$0")
run=("$here/run-under-wine.sh")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The files the zip must hold, no more and no fewer, and the program in it is the one built.
listing=$(cmake -E tar tf "$zip" | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
expected="LGPL-2.1.txt LICENSE README.txt brivolt.exe "
[[ "$listing" == "$expected" ]] || fail "the zip holds '$listing', not '$expected'"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
(cd "$unpacked" && cmake -E tar xf "$zip")
cmp -s "$program" "$unpacked/brivolt.exe" || fail "the zip's brivolt.exe is not the built one"

drive=$WINEPREFIX/drive_c
folder="$drive/Program Files/Brivolt"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Brivolt.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brivolt'

# What the prefix holds, less what wine itself rewrites on every start.
snapshot() {
  (cd "$drive" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print | sort)
  "${run[@]}" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' 2>/dev/null \
    | tr -d '\r' | { grep -i '^HKEY' || true; } | sort
}

before=$(snapshot)
"${run[@]}" "Z:$window_test" "Z:$setup" "Z:$icon" || fail "the installer's window or icon"
"${run[@]}" "Z:$setup" /S || fail "the installer's exit code is $?"
for file in brivolt.exe README.txt LGPL-2.1.txt uninstall.exe; do
  [[ -f "$folder/$file" ]] || fail "no $file in $folder"
done
cmp -s "$program" "$folder/brivolt.exe" || fail "the installed program is not the built one"
[[ -f "$shortcut" ]] || fail "no Start-menu entry"
entry=$("${run[@]}" reg query "$key" 2>/dev/null | tr -d '\r' || true)
for value in "DisplayName.*Brivolt" "DisplayVersion" "UninstallString.*uninstall.exe" "DisplayIcon"; do
  grep -q "$value" <<<"$entry" || fail "the installed programs' entry lacks $value"
done
# The size the installed programs show: the installed files, in KiB.
kib=$(($(cat "$folder"/* | wc -c) / 1024))
estimated=$(sed -n 's/.*EstimatedSize *REG_DWORD *\(0x[0-9a-fA-F]*\).*/\1/p' <<<"$entry")
[[ -n $estimated ]] && (( estimated >= kib - 1 && estimated <= kib + 1 )) ||
  fail "EstimatedSize is '${estimated}', the installed files take $kib KiB"
"${run[@]}" "Z:$window_test" "Z:$folder/uninstall.exe" "Z:$icon" ||
  fail "the uninstaller's window or icon"

# The uninstaller copies itself away and runs that copy, so it is not stopped with the server
# as the other programs are: the server ends by itself once that copy has ended too.
/usr/lib/wine/wine64 "Z:$folder/uninstall.exe" /S || fail "the uninstaller's exit code is $?"
timeout 120 /usr/lib/wine/wineserver -w || fail "the uninstaller's copy did not end within 120 s"
[[ ! -e "$folder" ]] || fail "$folder is still there"
[[ ! -e "$shortcut" ]] || fail "the Start-menu entry is still there"

# Installed into a folder of the user's choice, then again: the second time takes that folder.
chosen_windows='C:\Games\Brivolt'  # NSIS takes /D= unquoted: no spaces
chosen="$drive/Games/Brivolt"
"${run[@]}" "Z:$setup" /S "/D=$chosen_windows" || fail "the installer into a chosen folder"
[[ -f "$chosen/brivolt.exe" ]] || fail "nothing installed into $chosen"
"${run[@]}" "Z:$setup" /S || fail "the second installer's exit code is $?"
[[ ! -e "$folder" ]] || fail "installed again, the program went to $folder, not the chosen folder"
/usr/lib/wine/wine64 "Z:$chosen/uninstall.exe" /S || fail "the uninstaller's exit code is $?"
timeout 120 /usr/lib/wine/wineserver -w || fail "the uninstaller's copy did not end within 120 s"
rmdir "$drive/Games" 2>/dev/null || true  # made for the test's choice, not by the installer

after=$(snapshot)
if [[ "$before" != "$after" ]]; then
  fail "the uninstaller left changes:"
  diff <(echo "$before") <(echo "$after") || true
fi

if ((failures)); then
  echo "$failures failed check(s)"
  exit 1
fi
echo "zip, installer and uninstaller: ok"
