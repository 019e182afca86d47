#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the style sheet into the page itself, so the window is drawn from the page's first
# response, and lets the page's content security policy allow exactly that style by its digest.
# Usage: inline_style.py PAGE.html STYLE.css
import base64
import hashlib
import re
import sys

page_path, style_path = sys.argv[1:3]
with open(page_path, encoding="utf-8") as file:
    page = file.read()
with open(style_path, encoding="utf-8") as file:
    style = file.read()
digest = base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
policy = re.compile(r'(<meta http-equiv="Content-Security-Policy" content=")([^"]*)"')
if page.count("</head>") != 1 or len(policy.findall(page)) != 1 or "style-src" in page:
    sys.exit(f"inline_style: {page_path} needs one head and one content security policy "
             "without a style-src")
page = policy.sub(lambda m: f"{m[1]}{m[2]}; style-src 'self' 'sha256-{digest}'\"", page)
page = page.replace("</head>", f"<style>{style}</style>\n</head>")
with open(page_path, "w", encoding="utf-8") as file:
    file.write(page)
