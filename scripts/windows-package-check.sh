#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Windows packages of the last commit: two builds, in different folders and at
# different times, give the same portable zip and installer, byte for byte. Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

fail() {
  echo "windows package check: FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  echo "windows package check: uncommitted changes are not in the packages it builds"

# Two clones of the last commit, the second checked out once the first is built, so that its
# files are younger, and built in another time zone and locale.
first=$scratch/a/brivolt
second=$scratch/another/folder/brivolt-sources
git clone --quiet --no-local . "$first"
(cd "$first" && bash scripts/windows-build.sh -DBRIVOLT_BUILD_WINDOWS_TESTS=OFF) \
  >"$scratch/first.log" 2>&1 || { cat "$scratch/first.log"; fail "the first build failed"; }
git clone --quiet --no-local . "$second"
(cd "$second" && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 \
  bash scripts/windows-build.sh -DBRIVOLT_BUILD_WINDOWS_TESTS=OFF) \
  >"$scratch/second.log" 2>&1 || { cat "$scratch/second.log"; fail "the second build failed"; }
for package in "$first"/build/windows/brivolt-*-setup.exe "$first"/build/windows/brivolt-*.zip; do
  other=$second/build/windows/$(basename "$package")
  [[ -f $other ]] || fail "the second build made no $(basename "$package")"
  if ! cmp "$package" "$other"; then
    cmp -l "$package" "$other" | head -20 || true
    fail "two builds of the same commit give different $(basename "$package")"
  fi
  echo "windows package check: $(basename "$package") identical ($(sha256sum "$package" | cut -c1-16)…)"
done
cmp -s "$first/build/windows/brivolt.exe" "$second/build/windows/brivolt.exe" ||
  fail "two builds of the same commit give different programs"
