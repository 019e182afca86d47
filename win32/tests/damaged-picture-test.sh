#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The build's picture step on damaged pictures: each stops with a message that names the file,
# and writes no bitmap, so the build stops instead of storing an empty or grey picture.
# Usage: damaged-picture-test.sh PICTURE_TOOL GOOD.jpg
set -uo pipefail
tool=$1 good=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$tool" "$good" "$scratch/good.bmp" || fail "the good picture does not convert"
[[ $(head -c 2 "$scratch/good.bmp") == BM ]] || fail "the good picture gives no bitmap file"

size=$(stat -c %s "$good")
head -c $((size / 2)) "$good" >"$scratch/cut short.jpg"
{ head -c 2 "$good"; head -c 64 /dev/zero | tr '\0' 'Z'; tail -c +67 "$good"; } >"$scratch/header overwritten.jpg"
: >"$scratch/empty.jpg"
printf 'not a picture' >"$scratch/text.jpg"
for damaged in "$scratch"/*.jpg; do
  name=$(basename "$damaged" .jpg)
  message=$("$tool" "$damaged" "$scratch/$name.bmp" 2>&1)
  status=$?
  ((status != 0)) || fail "$name: the step succeeds"
  [[ $message == *"$damaged"*damaged* ]] || fail "$name: the message does not name the file: $message"
  [[ ! -e "$scratch/$name.bmp" ]] || fail "$name: a bitmap was written"
done
((failures == 0)) && echo "damaged pictures stop the build: ok"
exit $((failures != 0))
