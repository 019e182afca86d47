#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the style sheet into the page itself, so the window is drawn from the page's first
# response, and lets the content security policy allow exactly that style by its digest.
# Usage: inline_style.py PAGE.html STYLE.css
import base64
import hashlib
import sys

page_path, style_path = sys.argv[1:3]
with open(page_path, encoding="utf-8") as file:
    page = file.read()
with open(style_path, encoding="utf-8") as file:
    style = file.read()
digest = base64.b64encode(hashlib.sha256(style.encode("utf-8")).digest()).decode("ascii")
link = '<link rel="stylesheet" href="style.css">'
policy = "script-src 'self' 'wasm-unsafe-eval';"
if link not in page or policy not in page:
    sys.exit(f"inline_style: {page_path} has no style link or no script policy")
page = page.replace(link, f"<style>{style}</style>")
page = page.replace(policy, f"{policy} style-src 'self' 'sha256-{digest}';")
with open(page_path, "w", encoding="utf-8") as file:
    file.write(page)
