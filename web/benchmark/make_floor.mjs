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
// The script goes, and its digest with it.
const script = /<script\b[^>]*>([\s\S]*?)<\/script>\n?/.exec(page);
const scriptDigest = script && createHash('sha256').update(script[1]).digest('base64');
if (!script || !page.includes(` 'sha256-${scriptDigest}'`)) {
  throw new Error(`make_floor: no script or no digest of it in ${input}`);
}
page = page.replace(script[0], '').replace(` 'sha256-${scriptDigest}'`, '');
strip(/<link rel="(?:preload|manifest|icon|apple-touch-icon)"[^>]*>\n?/g, 'early requests');
strip(/ (?:data-)?src="[^"]*\.png[^"]*"/g, 'pictures');
// The fonts' style goes, and its digest with it.
const fonts = /<style id="Fonts"[^>]*>([\s\S]*?)<\/style>\n?/.exec(page);
const digest = fonts && createHash('sha256').update(fonts[1]).digest('base64');
if (!fonts || !page.includes(` 'sha256-${digest}'`)) {
  throw new Error(`make_floor: no fonts' style or no digest of it in ${input}`);
}
page = page.replace(fonts[0], '').replace(` 'sha256-${digest}'`, '');
writeFileSync(output, page);
