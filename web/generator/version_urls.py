#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every file of the site that another file asks for a URL that carries a digest of its
# contents ("app.js?v=0123456789ab"), written into the files that ask for it, so a browser or
# the service worker may keep it for good: a deploy that changes a file changes its URL. A file
# is named by a digest taken after its own references were rewritten, so a change reaches every
# file that leads to it. Writes the site's URLs, one a line, to LIST.
# Usage: version_urls.py SITE LIST [EXTRA_TEXT_FILE...]
import hashlib
import os
import re
import sys

site, list_path, *extra = sys.argv[1:]
TEXT = (".html", ".js", ".mjs", ".css", ".webmanifest")
files = sorted(os.listdir(site))
names = [name for name in files if name != "index.html"]
texts = [os.path.join(site, name) for name in files if name.endswith(TEXT)]
texts += extra
contents = {}
for path in texts:
    with open(path, encoding="utf-8") as file:
        contents[path] = file.read()


def reference(name):
    # The name as a whole, in quotes, after "./" or in a style's url(...).
    return re.compile(r"(?<=[\"'(/])" + re.escape(name) + r"(?=[\"')])")


asks = {path: {n for n in names if os.path.join(site, n) != path and reference(n).search(text)}
        for path, text in contents.items()}
asked = set().union(*asks.values())
urls = {}


def digest(path):
    with open(path, "rb") as file:
        return hashlib.sha256(file.read()).hexdigest()[:12]


for name in names:
    if name in asked and not os.path.join(site, name) in contents:
        urls[name] = f"{name}?v={digest(os.path.join(site, name))}"
pending = dict(asks)
while pending:
    ready = [path for path, wanted in pending.items() if wanted <= urls.keys()]
    if not ready:
        sys.exit(f"version_urls: files that ask for each other: {sorted(pending)}")
    for path in ready:
        text = contents[path]
        for name in pending.pop(path):
            text = reference(name).sub(urls[name], text)
        with open(path, "w", encoding="utf-8") as file:
            file.write(text)
        name = os.path.basename(path)
        if path.startswith(os.path.join(site, "")) and name in asked:
            urls[name] = f"{name}?v={digest(path)}"
with open(list_path, "w", encoding="utf-8") as file:
    file.write("".join(f"./{urls.get(name, name)}\n" for name in files))
