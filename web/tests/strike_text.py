#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# What one line of text looks like drawn from a bitmap font's strike by FreeType (through
# Pillow), which reads the strike's embedded bitmaps itself, next to a screenshot of the same
# text, both as rows of '#' (black), '.' (the background) and '?' (any other colour).
# Reads a JSON object on stdin: font, pixels (the strike), bold, text, png (the screenshot,
# base64), left and top (the line box's corner in it), lineHeight, background ([r, g, b]).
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


def main():
    job = json.load(sys.stdin)
    shot = Image.open(io.BytesIO(base64.b64decode(job["png"]))).convert("RGB")
    # Pillow asks FreeType for exactly this size: a font without that strike is refused.
    font = ImageFont.truetype(job["font"], job["pixels"], layout_engine=ImageFont.Layout.BASIC)
    ascent, descent = font.getmetrics()
    # CSS puts half the line's leading above the font's ascent.
    leading = job["lineHeight"] - (ascent + descent)
    if leading % 2:
        sys.exit(f"strike_text: a {job['lineHeight']}-px line puts the baseline between pixels")
    baseline = job["top"] + leading // 2 + ascent
    drawn = Image.new("L", shot.size, 0)
    pen = ImageDraw.Draw(drawn)
    x = job["left"]
    for letter in job["text"]:
        for shift in (0, 1) if job["bold"] else (0,):
            pen.text((x + shift, baseline), letter, font=font, fill=255, anchor="ls")
        advance = font.getlength(letter)
        if advance != int(advance):
            sys.exit(f"strike_text: {letter!r} advances {advance} px, not whole pixels")
        x += int(advance) + (1 if job["bold"] else 0)
    if set(drawn.getdata()) - {0, 255}:
        sys.exit("strike_text: FreeType drew grey pixels; that is no bitmap strike")
    background = tuple(job["background"])
    expected = Image.new("RGB", shot.size, background)
    expected.paste((0, 0, 0), mask=drawn)
    json.dump({"expected": rows(expected, background), "seen": rows(shot, background)},
              sys.stdout)


if __name__ == "__main__":
    main()
