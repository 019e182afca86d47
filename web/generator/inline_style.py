#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the style sheet into the page itself, so the window is drawn from the page's first
# response, and the fonts' rules beside it, switched off ("Fonts", media "not all") until the
# page's script switches them on; the page's content security policy allows exactly these two
# styles by their digests.
# Usage: inline_style.py PAGE.html STYLE.css FONTS.css
import base64
import hashlib
import re
import sys

page_path, style_path, fonts_path = sys.argv[1:4]
with open(page_path, encoding="utf-8") as file:
    page = file.read()
styles = []
for path in (style_path, fonts_path):
    with open(path, encoding="utf-8") as file:
        styles.append(file.read())
digests = " ".join(
    "'sha256-" + base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
    + "'" for style in styles)
policy = re.compile(r'(<meta http-equiv="Content-Security-Policy" content=")([^"]*)"')
if page.count("</head>") != 1 or len(policy.findall(page)) != 1 or "style-src" in page:
    sys.exit(f"inline_style: {page_path} needs one head and one content security policy "
             "without a style-src")
page = policy.sub(lambda m: f"{m[1]}{m[2]}; style-src 'self' {digests}\"", page)
style, fonts = styles
page = page.replace("</head>", f'<style>{style}</style>\n'
                    f'<style id="Fonts" media="not all">{fonts}</style>\n</head>')
with open(page_path, "w", encoding="utf-8") as file:
    file.write(page)
