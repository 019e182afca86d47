#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Turns one bitmap strike of a bitmap-only font into a font of square pixel outlines, which a
# browser or Windows draws crisp at exactly that pixel size, with the strike's own advances, so
# texts measure as the form was drawn. Only the ASCII and Cyrillic letters are kept, with the few
# signs a Russian text uses; anything else typed into a field is drawn by a system font.
# Usage: make_font.py SOURCE.ttf PIXELS FAMILY WEIGHT OUTPUT.woff2|OUTPUT.ttf [EM]
#        (WEIGHT 700 draws each glyph twice, one pixel apart, one pixel wider: a bold face;
#        EM, the em in pixels, is PIXELS unless given: Windows asks for a raster face's
#        character height, the strike's height less its internal leading, and gets the strike
#        at that em; a browser asks for PIXELS)
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

UNITS_PER_PIXEL = 64
KEPT = [range(0x20, 0x7F), range(0x400, 0x460),
        [0xA0, 0xAB, 0xBB, 0x2013, 0x2014, 0x201C, 0x201E, 0x2026, 0x2116]]


def strike_of(font, pixels):
    for index, strike in enumerate(font["EBLC"].strikes):
        if strike.bitmapSizeTable.ppemY == pixels:
            return index, strike.bitmapSizeTable
    sys.exit(f"make_font: no {pixels}-pixel strike")


def constant_metrics(strike):
    """Glyphs stored without metrics of their own take their index subtable's."""
    shared = {}
    for subtable in strike.indexSubTables:
        if hasattr(subtable, "metrics"):
            for name in subtable.names:
                shared[name] = subtable.metrics
    return shared


def horizontal(metrics):
    """Small and big glyph metrics alike: left bearing, top bearing, advance."""
    if hasattr(metrics, "horiAdvance"):
        return metrics.horiBearingX, metrics.horiBearingY, metrics.horiAdvance
    return metrics.BearingX, metrics.BearingY, metrics.Advance


def pixel_rows(bitmap, metrics):
    """Rows of booleans; the strike's bitmaps are 1 bit a pixel, most significant bit first,
    either bit-aligned (each row straight after the last) or each row starting a new byte."""
    data = bitmap.imageData
    byte_aligned = type(bitmap).__name__.endswith(("format_1", "format_6"))
    stride = (metrics.width + 7) // 8 * 8 if byte_aligned else metrics.width
    rows = []
    for row in range(metrics.height):
        bits = [row * stride + col for col in range(metrics.width)]
        rows.append([bool(data[bit >> 3] & (0x80 >> (bit & 7))) for bit in bits])
    return rows


def outline(bitmap, metrics, bold):
    """The glyph's set pixels as rectangles, one per run of a row, y up from the baseline."""
    bearing_x, bearing_y, glyph_advance = horizontal(metrics)
    pen = TTGlyphPen(None)
    for row, pixels in enumerate(pixel_rows(bitmap, metrics)):
        if bold:  # each pixel also one to its right
            pixels = [a or b for a, b in zip(pixels + [False], [False] + pixels)]
        top = (bearing_y - row) * UNITS_PER_PIXEL
        bottom = top - UNITS_PER_PIXEL
        col = 0
        while col < len(pixels):
            if not pixels[col]:
                col += 1
                continue
            start = col
            while col < len(pixels) and pixels[col]:
                col += 1
            left = (bearing_x + start) * UNITS_PER_PIXEL
            right = (bearing_x + col) * UNITS_PER_PIXEL
            pen.moveTo((left, bottom))  # clockwise: an outer contour
            pen.lineTo((left, top))
            pen.lineTo((right, top))
            pen.lineTo((right, bottom))
            pen.closePath()
    advance = (glyph_advance + (1 if bold else 0)) * UNITS_PER_PIXEL
    return pen.glyph(), advance


def main(source, pixels, family, weight, output, em=None):
    pixels, weight = int(pixels), int(weight)
    em = int(em) if em is not None else pixels
    font = TTFont(source)
    index, size = strike_of(font, pixels)
    strike = font["EBDT"].strikeData[index]
    shared = constant_metrics(font["EBLC"].strikes[index])
    cmap = font.getBestCmap()
    wanted = sorted(code for block in KEPT for code in block if code in cmap)
    order, glyphs, metrics, mapping = [".notdef"], {}, {}, {}
    glyphs[".notdef"] = TTGlyphPen(None).glyph()
    metrics[".notdef"] = (pixels // 2 * UNITS_PER_PIXEL, 0)
    for code in wanted:
        name = cmap[code]
        if name not in strike:
            continue
        if name not in glyphs:
            bitmap = strike[name]
            bitmap.ensureDecompiled()
            glyph_metrics = shared[name] if name in shared else bitmap.metrics
            glyphs[name], advance = outline(bitmap, glyph_metrics, weight >= 700)
            metrics[name] = (advance, 0)
            order.append(name)
        mapping[code] = name
    builder = FontBuilder(em * UNITS_PER_PIXEL, isTTF=True)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap(mapping)
    builder.setupGlyf(glyphs)
    for name in order:
        metrics[name] = (metrics[name][0], glyphs[name].xMin if hasattr(glyphs[name], "xMin") else 0)
    builder.setupHorizontalMetrics(metrics)
    ascent = size.hori.ascender * UNITS_PER_PIXEL
    descent = size.hori.descender * UNITS_PER_PIXEL  # negative
    builder.setupHorizontalHeader(ascent=ascent, descent=descent)
    style = "Bold" if weight >= 700 else "Regular"
    builder.setupNameTable({"familyName": family, "styleName": style,
                            "fullName": f"{family} {style}",
                            "psName": f"{family}-{style}".replace(" ", ""),
                            "copyright": font["name"].getDebugName(0),
                            "licenseDescription": "LGPL-2.1-or-later"})
    builder.setupOS2(usWeightClass=weight, sTypoAscender=ascent, sTypoDescender=descent,
                     sTypoLineGap=0, usWinAscent=ascent, usWinDescent=-descent,
                     ulCodePageRange1=0b101,  # Latin 1 and Cyrillic, for Windows' character sets
                     fsSelection=0x20 if weight >= 700 else 0x40)
    # The source font's dates, never the build's: the same sources give the same bytes.
    builder.updateHead(macStyle=1 if weight >= 700 else 0, created=font["head"].created,
                       modified=font["head"].modified)
    builder.font.recalcTimestamp = False
    builder.setupPost()
    if output.endswith(".woff2"):
        builder.font.flavor = "woff2"
    builder.save(output)


if __name__ == "__main__":
    if len(sys.argv) not in (6, 7):
        sys.exit("usage: make_font.py SOURCE.ttf PIXELS FAMILY WEIGHT OUTPUT.woff2|OUTPUT.ttf [EM]")
    main(*sys.argv[1:])
