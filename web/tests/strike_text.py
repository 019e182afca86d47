#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# One line of text as a bitmap font's strike draws it, by FreeType (through Pillow), which reads
# the strike's embedded bitmaps itself, beside the same place in a screenshot: both as rows of
# '#' (black), '.' (the background) and '?' (any other colour), over the line's box and a margin.
# Reads a JSON object on stdin: font, png (the screenshot, base64), scale (device pixels a CSS
# pixel), margin, and line: text, pixels (the strike), bold, left, top, width, height (its
# content box in the screenshot's CSS pixels), lineHeight (null: the font's own height, as a
# Windows label draws from its box's top), background ([r, g, b]).
# Writes {"expected": rows, "seen": rows}.
# Bold is the raster fonts' own: each pixel also one to its right, each advance one wider.
import base64
import io
import json
import sys

from PIL import Image, ImageDraw, ImageFont


def rows(image, background):
    def sign(pixel):
        return "#" if pixel == (0, 0, 0) else "." if pixel == background else "?"

    return ["".join(sign(image.getpixel((x, y))) for x in range(image.width))
            for y in range(image.height)]


def drawn_line(font_path, line, size, margin):
    """The line's pixels, white on black, in an image of `size` whose corner is `margin` CSS
    pixels above and left of the line's box."""
    # Pillow asks FreeType for exactly this size: a font without that strike is refused.
    font = ImageFont.truetype(font_path, line["pixels"], layout_engine=ImageFont.Layout.BASIC)
    ascent, descent = font.getmetrics()
    # CSS puts half the line's leading above the font's ascent.
    leading = (line["lineHeight"] or ascent + descent) - (ascent + descent)
    if leading % 2:
        sys.exit(f"strike_text: a {line['lineHeight']}-px line puts the baseline between pixels")
    baseline = margin + leading // 2 + ascent
    drawn = Image.new("L", size, 0)
    pen = ImageDraw.Draw(drawn)
    x = margin
    for letter in line["text"]:
        for shift in (0, 1) if line["bold"] else (0,):
            pen.text((x + shift, baseline), letter, font=font, fill=255, anchor="ls")
        advance = font.getlength(letter)
        if advance != int(advance):
            sys.exit(f"strike_text: {letter!r} advances {advance} px, not whole pixels")
        x += int(advance) + (1 if line["bold"] else 0)
    if set(drawn.getdata()) - {0, 255}:
        sys.exit("strike_text: FreeType drew grey pixels; that is no bitmap strike")
    return drawn


def compared(font_path, shot, scale, margin, line):
    """The expected and the seen rows of `line` in the screenshot `shot` (RGB)."""
    size = (line["width"] + 2 * margin, line["height"] + 2 * margin)
    corner = (line["left"] - margin, line["top"] - margin)
    seen = shot.crop(tuple(round(edge * scale) for edge in
                           (*corner, corner[0] + size[0], corner[1] + size[1])))
    drawn = drawn_line(font_path, line, size, margin)
    # Each of the strike's pixels a square of whole device pixels.
    drawn = drawn.resize(seen.size, Image.Resampling.NEAREST)
    background = tuple(line["background"])
    expected = Image.new("RGB", seen.size, background)
    expected.paste((0, 0, 0), mask=drawn)
    return rows(expected, background), rows(seen, background)


def main():
    job = json.load(sys.stdin)
    shot = Image.open(io.BytesIO(base64.b64decode(job["png"]))).convert("RGB")
    expected, seen = compared(job["font"], shot, job["scale"], job["margin"], job["line"])
    json.dump({"expected": expected, "seen": seen}, sys.stdout)


if __name__ == "__main__":
    main()
