// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the page's floor: the same document without what it fetches (its script, the module and
// wasm it asks for early, its fonts, pictures, icons and manifest), so its first paint is what the
// document alone costs. The style's digest in the content security policy is taken anew.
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
strip(/<script\b[^>]*><\/script>\n?/g, 'script');
strip(/<link rel="(?:modulepreload|preload|manifest|icon|apple-touch-icon)"[^>]*>\n?/g, 'early requests');
strip(/ src="[^"]*\.png[^"]*"/g, 'pictures');
const style = /<style>([\s\S]*?)<\/style>/.exec(page);
const oldDigest = createHash('sha256').update(style[1]).digest('base64');
const bare = style[1].replace(/@font-face\s*\{[^}]*\}\n?/g, '');
if (bare === style[1] || !page.includes(`'sha256-${oldDigest}'`)) {
  throw new Error(`make_floor: no fonts or no style digest in ${input}`);
}
const digest = createHash('sha256').update(bare).digest('base64');
page = page.replace(style[0], `<style>${bare}</style>`).replace(`'sha256-${oldDigest}'`, `'sha256-${digest}'`);
writeFileSync(output, page);
