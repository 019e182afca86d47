// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's floor: the same document without its script and what it fetches (the wasm it
// asks for early, its fonts, pictures, icons and manifest), so its first paint is what the
// document alone costs.
// Usage: node make_floor.mjs INDEX_HTML OUTPUT_HTML
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';

const [input, output] = process.argv.slice(2);
let page = readFileSync(input, 'utf8');
const strip = (pattern, what) => {
  const stripped = page.replace(pattern, '');
  if (stripped === page) {
    throw new Error(`make_floor: no ${what} in ${input}`);
  }
  page = stripped;
};
// An inline element goes, and the digest that allows it with it.
const stripInline = (pattern, what) => {
  const element = pattern.exec(page);
  const digest = element && ` 'sha256-${createHash('sha256').update(element[1]).digest('base64')}'`;
  if (!element || !page.includes(digest)) {
    throw new Error(`make_floor: no ${what} or no digest of it in ${input}`);
  }
  page = page.replace(element[0], '').replace(digest, '');
};
stripInline(/<script\b[^>]*>([\s\S]*?)<\/script>\n?/, 'script');
strip(/<link rel="(?:preload|manifest|icon|apple-touch-icon)"[^>]*>\n?/g, 'early requests');
strip(/ (?:data-)?src="[^"]*\.png[^"]*"/g, 'pictures');
stripInline(/<style id="Fonts"[^>]*>([\s\S]*?)<\/style>\n?/, "fonts' style");
writeFileSync(output, page);
