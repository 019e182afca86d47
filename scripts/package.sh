#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the checked-out sources into build/package/: Debian's hardening
# flags, a stripped program, and the same bytes wherever and whenever the same commit is built.
# Run as root on Debian 12; installs what is missing. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run package

# Every time stamp in the package is the last commit's; outside a git checkout, the newest
# changelog entry's.
if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
    dpkg-parsechangelog -l packaging/changelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH

# Debian's flags: fortify, stack protector, RELRO with BIND_NOW, PIE, and source paths written
# relative to this folder, so that where the sources lie leaves no trace in the program.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"

# The archive members' modes follow the files CPack writes, so fix the umask too.
umask 0022

build=build/package
cmake --fresh -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DBRIVOLT_BUILD_TESTS=OFF -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS" \
  -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build"
rm -f "$build"/*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/*.deb
