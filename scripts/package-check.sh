#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package of the last commit: two builds, in different folders and at different
# times, must be byte for byte the same; lintian must report nothing; and the package must
# install, start from its menu entry's Exec line on a real X server, show its manual page and
# remove cleanly. That round trip runs in a scratch root with its own package database, so a
# brivolt installed on this machine is never removed or replaced. Run as root.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run model-tests window-tests package

fail() {
  echo "package check: FAIL: $*" >&2
  exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  echo "package check: uncommitted changes are not in the packages it builds"

# Two clones of the last commit at different depths, the second checked out once the first is
# built, so that its files are younger, and built with another umask, time zone and locale.
first=$scratch/a/brivolt
second=$scratch/another/folder/brivolt-sources
git clone --quiet --no-local . "$first"
(cd "$first" && bash scripts/package.sh) >"$scratch/first.log" 2>&1 ||
  { cat "$scratch/first.log"; fail "the first package build failed"; }
git clone --quiet --no-local . "$second"
(cd "$second" && umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 bash scripts/package.sh) \
  >"$scratch/second.log" 2>&1 ||
  { cat "$scratch/second.log"; fail "the second package build failed"; }
deb=$(ls "$first"/build/package/*.deb)
other=$(ls "$second"/build/package/*.deb)
if ! cmp -s "$deb" "$other"; then
  echo "--- what differs between the two packages:"
  for part in control md5sums; do
    diff <(dpkg-deb -I "$deb" "$part") <(dpkg-deb -I "$other" "$part") || true
  done
  diff <(dpkg-deb -c "$deb") <(dpkg-deb -c "$other") || true
  fail "two builds of the same commit differ"
fi
echo "package check: two builds are identical ($(sha256sum "$deb" | cut -c1-16)…)"

# lintian: no error, warning, info or pedantic tag (its one complaint about running as root is
# not about the package).
status=0
tags=$(lintian --pedantic --info --fail-on error,warning,info,pedantic "$deb" 2>&1) || status=$?
tags=$(grep -vx 'running with root privileges is not recommended!' <<<"$tags" || true)
if ((status != 0)) || [[ -n $tags ]]; then
  printf '%s\n' "$tags"
  fail "lintian reports tags (exit status $status)"
fi
echo "package check: lintian --pedantic --info reports nothing"

# Its dependencies can be installed here (apt only simulates).
apt-get install --simulate -qq "$deb" >/dev/null || fail "apt-get cannot resolve the dependencies"

# Install into the scratch root with its own package database; the libraries come from this
# machine, where the simulation above found them.
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
touch "$admin/status" "$admin/available"
in_root() { dpkg --root="$root" --force-depends "$@"; }
# Its dependencies are unknown to the scratch database; dpkg's warnings about that are expected.
in_root --install "$deb" >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log"; fail "dpkg --install failed"; }
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|; /[^/]$/p')
for file in "${files[@]}"; do
  [[ -e $root$file ]] || fail "$file not installed"
done

name=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
entry=$(ls "$root"/usr/share/applications/*.desktop)
exec_line=$(sed -n 's/^Exec=//p' "$entry")
program=$(PATH="$root/usr/bin" command -v "$exec_line") || fail "Exec=$exec_line is not in /usr/bin"
[[ $(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) == "$name $version" ]] ||
  fail "--version does not print \"$name $version\""
warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man1/$name.1.gz" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page does not render cleanly: $warnings"

cmake -S . -B build/package-check -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/package-check --target x11_window_check >/dev/null
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
  build/package-check/ui/tests/x11_window_check "$program"

in_root --remove "$name" >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log"; fail "dpkg --remove failed"; }
left=$(find "$root" -path "$admin" -prune -o ! -type d -print)
[[ -z $left ]] || fail "left after removal: $left"
echo "package check: passed (installed, started and removed in a scratch root)"
