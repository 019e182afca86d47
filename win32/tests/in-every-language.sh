#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The window on a Russian, a C-locale and an English system: a copy of the prepared prefix
# started in each locale runs the face test, and the three client areas it captured must be the
# same pixels; in the Russian one each label is its text as the source font's strike draws it.
# Usage: in-every-language.sh windows-prefix.sh face_test.exe PYTHON FONT.ttf
set -uo pipefail
: "${WINEPREFIX:?run the Windows tests through scripts/windows-test.sh}"
source "$1"
program=$2
python=$3
font=$4
here=$(dirname "$0")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
locales=(ru_RU.UTF-8 C.UTF-8 en_US.UTF-8)
status=0
for locale in "${locales[@]}"; do
  echo "in $locale:"
  mkdir "$scratch/$locale"
  (
    cp -a "$WINEPREFIX" "$scratch/$locale/prefix"
    export WINEPREFIX=$scratch/$locale/prefix
    windows_locale "$scratch/$locale" "$locale"
    "$here/run-under-wine.sh" "$program" "Z:$scratch/$locale/window.bmp" \
      "Z:$scratch/$locale/labels.txt"
  ) || status=1
done
for locale in "${locales[@]:1}"; do
  first=$scratch/${locales[0]}/window.bmp
  if ! cmp -s "$first" "$scratch/$locale/window.bmp"; then
    echo "FAIL: the window in $locale is not the one in ${locales[0]}:" \
      "$(cmp -l "$first" "$scratch/$locale/window.bmp" 2>&1 | wc -l) bytes differ"
    status=1
  fi
done
"$python" "$here/labels_as_strikes.py" "$font" "$scratch/${locales[0]}/window.bmp" \
  "$scratch/${locales[0]}/labels.txt" || status=1
exit "$status"
