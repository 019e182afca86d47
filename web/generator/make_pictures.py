#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's pictures and icons from the program's own: each form picture as a PNG of what its
# box shows (the top-left corner, unscaled), and the program icon scaled by whole pixels to the
# sizes an installed web app asks for.
# Usage: make_pictures.py ASSETS_DIR OUTPUT_DIR THEME_COLOUR NAME:WIDTH:HEIGHT...
import os
import sys

from PIL import Image

# Installed-app icons: file, source icon, factor, canvas (a maskable icon keeps its picture
# inside the middle 80 %, on the theme colour).
ICONS = [("icon-32.png", "program-icon-32.png", 1, None),
         ("icon-192.png", "program-icon-48.png", 4, None),
         ("icon-512.png", "program-icon-128.png", 4, None),
         ("icon-maskable-512.png", "program-icon-48.png", 6, 512)]


def save_png(image, path):
    image.save(path, optimize=True)


def picture(source, width, height, output):
    with Image.open(source) as image:
        image = image.convert("RGB")
        shown = image.crop((0, 0, min(width, image.width), min(height, image.height)))
        save_png(shown, output)


def icon(source, factor, canvas, colour, output):
    with Image.open(source) as image:
        image = image.convert("RGBA")
        scaled = image.resize((image.width * factor, image.height * factor), Image.NEAREST)
        if canvas:
            background = Image.new("RGBA", (canvas, canvas), colour)
            offset = ((canvas - scaled.width) // 2, (canvas - scaled.height) // 2)
            background.alpha_composite(scaled, offset)
            scaled = background
        save_png(scaled, output)


def main(assets, output, colour, pictures):
    for box in pictures:
        name, width, height = box.split(":")
        picture(os.path.join(assets, name + ".jpg"), int(width), int(height),
                os.path.join(output, name + ".png"))
    for file, source, factor, canvas in ICONS:
        icon(os.path.join(assets, "icons", source), factor, canvas, colour,
             os.path.join(output, file))


if __name__ == "__main__":
    if len(sys.argv) < 5:
        sys.exit("usage: make_pictures.py ASSETS_DIR OUTPUT_DIR THEME_COLOUR NAME:WIDTH:HEIGHT...")
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
