#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the README's test command as a new user would on a new machine: in a minimal Debian 12
# root made with mmdebstrap from this machine's own apt sources, with a clone of the last commit
# inside, as root, in its own mount and PID namespace. None of this machine's installed packages
# is visible there, so a package missing from scripts/deps.sh fails the step that needs it.
# Git is the one package added before the command, as a user who cloned the project has it.
# Prints how long each phase took; every process started inside ends with its PID namespace.
# Usage: fresh-root-check.sh [COMMAND...]   (as root; takes the last commit, not uncommitted
#        changes; COMMAND, run in the clone instead of the test command, checks one script)
# Downloaded packages are kept between runs in BRIVOLT_DEB_CACHE (default
# ~/.cache/brivolt/debs), npm's downloads in BRIVOLT_NPM_CACHE (default ~/.cache/brivolt/npm):
# only downloads, never an installed package.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh fresh-root

cache=${XDG_CACHE_HOME:-$HOME/.cache}/brivolt
deb_cache=${BRIVOLT_DEB_CACHE:-$cache/debs}
npm_cache=${BRIVOLT_NPM_CACHE:-$cache/npm}
mkdir -p "$deb_cache/partial" "$npm_cache"

scratch=$(mktemp -d "${TMPDIR:-/var/tmp}/brivolt-fresh-root.XXXXXX")
root=$scratch/root
cleanup() {
  # The namespace's mounts ended with it; never follow a mount that is still there.
  if findmnt -rn -o TARGET | grep -q "^$root/"; then
    echo "fresh root: mounts remain under $root; left in place" >&2
  else
    rm -rf --one-file-system "$scratch"
  fi
}
trap cleanup EXIT

phases=()
started=$SECONDS
phase_done() {  # name
  phases+=("$(printf '%-26s %5d s' "$1" $((SECONDS - started)))")
  started=$SECONDS
}

[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  echo "fresh root: uncommitted changes are not in the clone it tests"
commit=$(git rev-parse HEAD)

# Only this machine's Debian 12 entries: the stanzas and lines whose suites are bookworm's.
debian_sources() {
  local file
  for file in /etc/apt/sources.list.d/*.sources; do
    [[ -f $file ]] || continue
    awk -v RS= -v ORS='\n\n' '/Suites:([^\n]*[ \t])?bookworm(-updates|-security)?([ \t\n]|$)/' \
      "$file"
  done
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [[ -f $file ]] || continue
    grep -E '^deb(\s+\[[^]]*\])?\s+\S+\s+bookworm(-updates|-security)?\s' "$file" || true
  done
}
sources=$(debian_sources)
[[ -n $sources ]] || { echo "fresh root: this machine has no Debian 12 apt sources" >&2; exit 1; }

echo "== fresh root: mmdebstrap --variant=apt bookworm"
mmdebstrap --quiet --variant=apt --skip=essential/unlink \
  --setup-hook='mkdir -p "$1"/var/cache/apt/archives' \
  --setup-hook="sync-in '$deb_cache' /var/cache/apt/archives" \
  --customize-hook="sync-out /var/cache/apt/archives '$deb_cache'" \
  bookworm "$root" - <<<"$sources"
# This machine's own network set-up, as a new machine on the same network has it: its name
# servers, and the certificate authorities added to it locally (the ca-certificates package
# takes them in when it is installed), which the way to npm's registry may need.
cp /etc/resolv.conf "$root/etc/resolv.conf"
if [[ -d /usr/local/share/ca-certificates ]]; then
  cp -r /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
phase_done "root"

git clone --quiet --no-local --no-checkout . "$root/root/brivolt"
git -C "$root/root/brivolt" checkout --quiet --detach "$commit"
echo "== fresh root: the clone is at $(git log -1 --format='%h %s' "$commit")"

# Inside: git, then the README's test command, which times its own steps.
inner='set -eu
export DEBIAN_FRONTEND=noninteractive
start=$(date +%s)
# apt downloads as its own user, into the cache that is kept between runs.
chown _apt:root /var/cache/apt/archives/partial
chmod 700 /var/cache/apt/archives/partial
apt-get update -qq
apt-get install -y -qq --no-install-recommends git >/dev/null
echo "fresh root: git installed in $(( $(date +%s) - start )) s"
cd /root/brivolt
"$@"'
command=("$@")
((${#command[@]})) || command=(bash scripts/test.sh)

# The namespace: its own mounts (the host sees none of them) and PIDs (its first process is
# its init; when it ends, the kernel ends every process left inside). The deb and npm caches
# are the only folders of this machine's that it sees.
mounts="set -e
mount --rbind /dev '$root/dev' && mount --make-rslave '$root/dev'
mount -t tmpfs tmpfs '$root/dev/shm'
mount --rbind /sys '$root/sys' && mount --make-rslave '$root/sys'
mount -t tmpfs tmpfs '$root/tmp'
mount -t tmpfs tmpfs '$root/run'
mount --bind '$deb_cache' '$root/var/cache/apt/archives'
mkdir -p '$root/root/.npm' && mount --bind '$npm_cache' '$root/root/.npm'
exec chroot '$root' /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  LANG=C.UTF-8 TERM=dumb CI=${CI:-} /bin/bash -c \"\$0\" brivolt \"\$@\""

echo "== fresh root: ${command[*]}, as root inside"
status=0
unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" \
  /bin/bash -c "$mounts" "$inner" "${command[@]}" </dev/null || status=$?
phase_done "git and the command"

echo "== fresh root: phases"
printf '  %s\n' "${phases[@]}"
if ((status != 0)); then
  echo "fresh root: ${command[*]} failed (exit status $status)"
  exit "$status"
fi
echo "fresh root: ${command[*]} passed"
