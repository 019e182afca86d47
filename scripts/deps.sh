#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs and are not there yet.
# Usage: deps.sh run|test   (as root; "test" adds what the tests and benchmarks need)
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
          libjpeg62-turbo-dev fonts-dejavu-extra)
if [[ "${1:-run}" == test ]]; then
  packages+=(libgtest-dev libmpfr-dev libbenchmark-dev xvfb xauth libx11-dev
            desktop-file-utils appstream dpkg-dev file)
fi

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
