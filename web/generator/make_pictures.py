#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The page's pictures and icons from the program's own: the form's pictures as one sheet, each
# what its box shows (the top-left corner, unscaled), one under another, with the style that puts
# each box's part of the sheet in it; and the program icon scaled by whole pixels to the sizes an
# installed web app asks for. One sheet is one request instead of nineteen, which on a phone's
# few connections is what the page's script would otherwise wait behind.
# Usage: make_pictures.py ASSETS_DIR OUTPUT_DIR SHEET.png SHEET.css THEME_COLOUR NAME:WIDTH:HEIGHT...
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


def shown_part(source, width, height):
    with Image.open(source) as image:
        image = image.convert("RGB")
        return image.crop((0, 0, min(width, image.width), min(height, image.height)))


def sheet_rule(name, top, part, width, height):
    """The box shows its part of the sheet, unscaled, from its top-left corner; a picture smaller
    than its box leaves the rest of the box empty, as a picture of its own would."""
    rule = f"#{name}{{object-position:0 {-top}px"
    if part.width < width or part.height < height:
        rule += f";padding:0 {width - part.width}px {height - part.height}px 0"
    return rule + "}\n"


def picture_sheet(assets, boxes, sheet_path, style_path):
    parts = []
    for box in boxes:
        name, width, height = box.split(":")
        parts.append((name, int(width), int(height),
                      shown_part(os.path.join(assets, name + ".jpg"), int(width), int(height))))
    sheet = Image.new("RGB", (max(p.width for *_, p in parts), sum(p.height for *_, p in parts)))
    style = "/* Written with the picture sheet when the page is built. */\n"
    top = 0
    for name, width, height, part in parts:
        sheet.paste(part, (0, top))
        style += sheet_rule(name, top, part, width, height)
        top += part.height
    save_png(sheet, sheet_path)
    with open(style_path, "w", encoding="utf-8") as file:
        file.write(style)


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


def main(assets, output, sheet, sheet_style, colour, pictures):
    picture_sheet(assets, pictures, sheet, sheet_style)
    for file, source, factor, canvas in ICONS:
        icon(os.path.join(assets, "icons", source), factor, canvas, colour,
             os.path.join(output, file))


if __name__ == "__main__":
    if len(sys.argv) < 7:
        sys.exit("usage: make_pictures.py ASSETS_DIR OUTPUT_DIR SHEET.png SHEET.css THEME_COLOUR "
                 "NAME:WIDTH:HEIGHT...")
    main(*sys.argv[1:6], sys.argv[6:])
