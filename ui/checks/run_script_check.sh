#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What `bash scripts/run.sh` does on a fresh machine, without installing or building anything:
# - it installs its group of scripts/deps.sh and hands its arguments to the program, so
#   `run.sh --version` prints the version, byte for byte, instead of opening the window;
# - that group, with what its packages depend on, holds every header and library the program's
#   build here used, so the same build on a fresh root finds them all.
# Usage: run_script_check.sh SOURCE_DIR BUILD_DIR PROGRAM TARGET VERSION_LINE
set -euo pipefail
source_dir=$1
build_dir=$2
program=$3
target=$4
version_line=$5

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run.sh in a copy of the tree whose set-up and build only write down what they were asked, and
# whose release build is the program built here.
mkdir -p "$scratch/tree/scripts" "$scratch/tree/build/release/ui" "$scratch/bin"
cp "$source_dir/scripts/run.sh" "$scratch/tree/scripts/"
cat >"$scratch/tree/scripts/deps.sh" <<EOF
#!/usr/bin/env bash
printf '%s\n' "\$*" >>"$scratch/groups"
EOF
printf '#!/bin/sh\nexit 0\n' >"$scratch/bin/cmake"
chmod +x "$scratch/bin/cmake"
ln -s "$program" "$scratch/tree/build/release/ui/brivolt"
for arguments in --version "-v --no-such-option"; do
  read -ra words <<<"$arguments"
  status=0
  env -i PATH="$scratch/bin:$PATH" HOME="$scratch" bash "$scratch/tree/scripts/run.sh" \
    "${words[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
  [[ $status == 0 ]] || fail "run.sh $arguments: exit status $status: $(<"$scratch/err")"
  printf '%s\n' "$version_line" | cmp -s - "$scratch/out" ||
    fail "run.sh $arguments: printed $(od -An -c "$scratch/out" | tr -s ' ')"
done
group=$(sort -u "$scratch/groups")
[[ $group == run ]] || fail "run.sh installs the groups \"$group\", not \"run\""

# The packages of the run group and everything they depend on, as apt installs them.
mapfile -t packages < <(bash "$source_dir/scripts/deps.sh" --list run)
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
  --no-breaks --no-replaces --no-enhances "${packages[@]}" | grep -v '^[ <]' | sort -u \
  >"$scratch/installed"

# The files of the machine the program's build read: the headers its objects included and the
# libraries it linked.
ninja -C "$build_dir" -t inputs "$target" | grep '\.o$' >"$scratch/objects"
(cd "$build_dir" && xargs ninja -t deps <"$scratch/objects") | sed -n 's/^    //p' >"$scratch/used"
ninja -C "$build_dir" -t commands "$target" | tail -n 1 | tr ' ' '\n' | grep '^/.*\.\(so\|a\)$' \
  >>"$scratch/used" || true
mapfile -t used < <(grep '^/usr/' "$scratch/used" | grep -v "^$source_dir/\|^$build_dir/" | sort -u)
((${#used[@]} > 100)) || fail "only ${#used[@]} files of the machine found in the build"

# Each file's package, from dpkg's own lists, asked once for all; a path under a merged /usr may
# be listed under /.
owners() {  # paths on standard input; prints "package path" for those a package holds
  xargs -r dpkg-query -S 2>/dev/null | sed -n 's|^\([^,: ]*\)[^/]*: \(/.*\)$|\1 \2|p' || true
}
printf '%s\n' "${used[@]}" | owners >"$scratch/owners"
printf '%s\n' "${used[@]}" | grep -vxFf <(cut -d' ' -f2- "$scratch/owners") | sed 's|^/usr||' |
  owners | sed 's| | /usr|' >>"$scratch/owners" || true
# A file no package holds is one a fresh root does not have either.
while read -r file; do
  fail "no package holds $file, which the build used"
done < <(printf '%s\n' "${used[@]}" | grep -vxFf <(cut -d' ' -f2- "$scratch/owners") || true)
declare -A missing=()
while read -r owner file; do
  grep -qx "${owner%%:*}" "$scratch/installed" || missing[${owner%%:*}]+=" $file"
done <"$scratch/owners"
for owner in "${!missing[@]}"; do
  fail "the run group does not bring $owner, whose files the build used:${missing[$owner]:0:300}"
done

if ((failures)); then
  echo "run script: $failures failed"
  exit 1
fi
echo "run script: passed, ${#used[@]} files of the machine, all from the run group"
