#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every Debian 12 package that a build, test, check, benchmark or script of the project needs,
# listed once, grouped by what needs it. Installs those of the named groups that are missing.
# Usage: deps.sh GROUP...   (as root)
#        deps.sh --list GROUP...   prints the packages, one a line, and installs nothing
# "test" is everything the README's test command runs; "run" what opens the window.
set -euo pipefail

declare -A groups=(
  # The model and the form layer, with a compiler alone.
  [build]="cmake ninja-build g++ pkg-config"
  # The Qt window.
  [window]="qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev fonts-dejavu-extra"
  # Decoding the pictures: the Qt window at start, the Windows build on the build machine.
  [jpeg]="libjpeg62-turbo-dev"
  # The model's tests: GoogleTest, and MPFR as the arithmetic's oracle.
  [model-tests]="libgtest-dev libmpfr-dev"
  # The window's tests and checks: Qt's private accessibility header, a virtual X server, the
  # X11 probe, the menu entry and metadata validators, a headless Wayland compositor.
  [window-tests]="qt6-base-private-dev xvfb xauth libx11-dev desktop-file-utils appstream
                  weston qt6-wayland"
  # The calculation benchmark.
  [benchmarks]="libbenchmark-dev"
  # The same figures from clang.
  [clang]="clang"
  # The Windows program, cross-built, and its installer; its pictures are decoded by a tool
  # built with the build machine's own compiler, its fonts made by python3 with fontTools from
  # wine's bitmap font; its tests use GoogleTest's sources, and Pillow to draw the labels from
  # that font's strikes.
  [windows]="g++-mingw-w64-x86-64-posix nsis googletest python3 python3-fonttools python3-pil
             fonts-wine"
  # Running Windows programs: wine with its own fonts on a virtual X server, in a prefix whose
  # Russian locale is compiled from the locales package's sources.
  [wine]="wine64 fonts-wine xvfb xauth locales"
  # The model cross-built for 64-bit Arm and run under user-mode QEMU; the arm64 libraries
  # need the arm64 architecture added to dpkg.
  [aarch64]="g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgmp-dev:arm64"
  # libFuzzer and its sanitizer runtime.
  [fuzz]="clang-14 libclang-rt-14-dev"
  # The Debian package: the build flags and library dependencies, its check.
  [package]="dpkg-dev file man-db lintian"
  # Hand-run: the Windows screenshot, the screen reader session, the pictures' sources.
  [screenshot]="openbox xdotool imagemagick"
  # Orca speaks into a private sound server with no sound card behind it.
  [orca]="orca speech-dispatcher espeak-ng at-spi2-core dbus xvfb x11-utils xdotool openbox python3
          pulseaudio"
  [pictures]="imagemagick"
  # The web page: emscripten, node for the build's tools and npm for the test tools, python3
  # with fontTools, Brotli and Pillow for its font, pictures and icons from wine's bitmap font
  # and the JPEGs, esbuild to make its scripts small, GoogleTest's sources for the wasm model's
  # tests, Chromium, Firefox ESR and WebKitGTK's WebDriver (on a virtual X server) for the page's
  # tests, the stock web servers the page is served by in its tests, and the certificate
  # authorities npm's registry is reached through.
  [web]="emscripten nodejs npm chromium firefox-esr webkit2gtk-driver xvfb python3 python3-fonttools
         python3-brotli python3-pil fonts-wine esbuild googletest nginx apache2 ca-certificates"
  # The fresh-root check, on the machine that runs it.
  [fresh-root]="mmdebstrap"
)
groups[window]+=" ${groups[jpeg]}"
groups[windows]+=" ${groups[jpeg]}"
groups[web]+=" ${groups[build]}"
groups[run]="${groups[build]} ${groups[window]}"
groups[test]="${groups[run]} ${groups[model-tests]} ${groups[window-tests]} ${groups[benchmarks]}
              ${groups[clang]} ${groups[windows]} ${groups[wine]} ${groups[aarch64]}
              ${groups[fuzz]} ${groups[package]} ${groups[web]}"

list=false
if [[ ${1:-} == --list ]]; then
  list=true
  shift
fi
(($#)) || { echo "usage: $0 [--list] GROUP... (groups: ${!groups[*]})" >&2; exit 2; }

packages=()
for group in "$@"; do
  [[ -v groups[$group] ]] || { echo "$0: no group \"$group\" (groups: ${!groups[*]})" >&2; exit 2; }
  read -r -d '' -a more <<<"${groups[$group]}" || true
  packages+=("${more[@]}")
done
mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)
# A nodejs that brings its own npm (and conflicts with Debian's) keeps that one.
if command -v npm >/dev/null && ! dpkg-query -W -f='${Status}' npm 2>/dev/null | grep -q "ok installed"; then
  mapfile -t packages < <(printf '%s\n' "${packages[@]}" | grep -vx npm)
fi

if $list; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# A package for another architecture needs that architecture added to dpkg first.
for package in "${packages[@]}"; do
  architecture=${package#*:}
  [[ $architecture != "$package" ]] || continue
  if ! dpkg --print-foreign-architectures | grep -qx "$architecture"; then
    echo "Adding the $architecture architecture to dpkg"
    dpkg --add-architecture "$architecture"
    apt-get -o DPkg::Lock::Timeout=600 update -qq
  fi
done

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Another install running at the same time holds dpkg's lock: wait for it rather than fail.
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}" \
    >/dev/null
fi
