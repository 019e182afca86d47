#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the style sheet and the script into the page itself. The style goes at the end of the
# head, so the window is drawn from the page's first response, with the fonts' rules beside it,
# switched off ("Fonts", media "not all") until the script switches them on. The script goes at
# the end of the body, so that the browser asks for nothing but the wasm before it has drawn the
# page. The page's content security policy allows exactly these two styles and this script by
# their digests.
# Usage: inline_parts.py PAGE.html STYLE.css FONTS.css SCRIPT.js
import base64
import hashlib
import re
import sys


def read(path):
    with open(path, encoding="utf-8") as file:
        return file.read()


def digest(text):
    sha = hashlib.sha256(text.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(sha).decode("ascii") + "'"


page_path, style_path, fonts_path, script_path = sys.argv[1:5]
page = read(page_path)
style, fonts, script = read(style_path), read(fonts_path), read(script_path).strip()
policy = re.compile(r'(<meta http-equiv="Content-Security-Policy" content=")([^"]*)"')
if (page.count("</head>") != 1 or page.count("</body>") != 1 or len(policy.findall(page)) != 1
        or "style-src" in page or "script-src 'self' 'wasm-unsafe-eval';" not in page):
    sys.exit(f"inline_parts: {page_path} needs one head, one body and one content security "
             "policy with the script's sources and without a style-src")
if "</script" in script.lower() or "<!--" in script:
    sys.exit(f"inline_parts: {script_path} would end or escape its own script element")
page = policy.sub(lambda m: (m[1] + m[2].replace(
    "script-src 'self' 'wasm-unsafe-eval';", f"script-src 'self' 'wasm-unsafe-eval' {digest(script)};")
    + f"; style-src 'self' {digest(style)} {digest(fonts)}\""), page)
page = page.replace("</head>", f'<style>{style}</style>\n'
                    f'<style id="Fonts" media="not all">{fonts}</style>\n</head>')
page = page.replace("</body>", f'<script type="module">{script}</script>\n</body>')
with open(page_path, "w", encoding="utf-8") as file:
    file.write(page)
