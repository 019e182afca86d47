#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the unit and resource pictures (assets/Image*.jpg) and the
# window and program icons (assets/icons/*.png) from the hand-drawn XPM
# sources in assets/src. Run it by hand after editing a source and check in
# the results; the build only uses the generated files.
# Installs ImageMagick if it is missing (as root).
set -euo pipefail
cd "$(dirname "$0")/.."

src=assets/src
bash scripts/deps.sh pictures

# The pictures are tiny pixel art: keep them baseline, full-resolution
# colour (4:4:4) and high quality so one-pixel outlines stay crisp, and
# force RGB so all-grey pictures don't come out as greyscale files.
for i in $(seq 1 19); do
    convert "$src/Image$i.xpm" \
        -background white -alpha remove -alpha off \
        -colorspace sRGB -type TrueColor \
        -strip -interlace None -sampling-factor 1x1 -quality 95 \
        "assets/Image$i.jpg"
done

# Icons keep their transparency; leave out time stamps so rerunning the
# script doesn't change files that were not edited.
mkdir -p assets/icons
for name in window-icon program-icon-16 program-icon-32 program-icon-48 program-icon-128; do
    convert "$src/$name.xpm" -strip \
        -define png:exclude-chunks=date,time \
        "PNG32:assets/icons/$name.png"
done

# The Windows program's icons. The program icon adds 48 and 256 pixel images
# for today's file managers: 48 reduced from the 128 pixel drawing, 256 that
# drawing doubled pixel for pixel. The window icon keeps its 18 x 16 size;
# each image carries its transparency as alpha and as a mask.
convert "$src/program-icon-16.xpm" "$src/program-icon-32.xpm" \
    \( "$src/program-icon-128.xpm" -filter Box -resize 48x48 \) \
    \( "$src/program-icon-128.xpm" -filter Point -resize 256x256 \) \
    -strip "ICO:assets/icons/program-icon.ico"
convert "$src/window-icon.xpm" -strip "ICO:assets/icons/window-icon.ico"
