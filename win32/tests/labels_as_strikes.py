#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Each label of the window's capture against its text as the source font's strike draws it
# (FreeType through Pillow, the page's font test's drawing): the strike named by the face's
# pixel size, from the box's top-left corner, as a label is painted, pixel for pixel.
# Usage: labels_as_strikes.py FONT.ttf CAPTURE.bmp LABELS.txt (as face_test writes them)
import os
import sys

from PIL import Image

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "web", "tests"))
from strike_text import compared  # noqa: E402


def main(font, capture, labels):
    shot = Image.open(capture).convert("RGB")
    wrong = 0
    count = 0
    with open(labels, encoding="utf-8") as lines:
        for entry in lines:
            left, top, width, height, face, bold, background, text = entry.rstrip("\n").split("\t")
            colour = int(background, 16)
            line = {"text": text, "pixels": int(face.split()[-1]), "bold": bold == "1",
                    "left": int(left), "top": int(top), "width": int(width),
                    "height": int(height), "lineHeight": None,
                    "background": [colour >> 16, colour >> 8 & 0xFF, colour & 0xFF]}
            expected, seen = compared(font, shot, 1, 0, line)
            count += 1
            if seen != expected:
                wrong += 1
                print(f"FAIL: \"{text}\" at {line['pixels']} px{' bold' if line['bold'] else ''}"
                      " is not its strike (# black, ? neither black nor the background):")
                if wrong <= 3:  # the rows of the first few; enough to see the fault
                    for shown, drawn in zip(seen, expected):
                        print(f"  seen {shown}\n  want {drawn}" if shown != drawn else f"       {shown}")
    print(f"labels_as_strikes: {count - wrong} of {count} labels drawn as their strikes")
    return 1 if wrong or count == 0 else 0


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: labels_as_strikes.py FONT.ttf CAPTURE.bmp LABELS.txt")
    sys.exit(main(*sys.argv[1:]))
