#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the build needs and are not there yet.
# Usage: deps.sh run|test   (as root; "test" adds what the tests and benchmarks need)
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libjpeg62-turbo-dev libfontconfig-dev fonts-dejavu-extra)
if [[ "${1:-run}" == test ]]; then
  packages+=(libgtest-dev libmpfr-dev libbenchmark-dev qt6-base-private-dev xvfb xauth libx11-dev
             desktop-file-utils appstream dpkg-dev file man-db weston qt6-wayland)
fi
bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
