// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes a first visit transfers: the service worker and every file it stores then (the page
// asks for no other), raw, with gzip and with brotli at their highest levels; the files it leaves
// to the network (the launcher's icons) are listed apart.
// Usage: node transfer_sizes.mjs SITE_DIRECTORY
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const site = process.argv[2];
const sums = { raw: 0, gzip: 0, brotli: 0 };
const rows = [];
const worker = readFileSync(join(site, 'sw.js'), 'utf8');
const stored = new Set(['sw.js', ...[...worker.matchAll(/^ {2}'\.\/([^'?]*)(?:\?[^']*)?',$/gm)]
  .map((match) => match[1] || 'index.html')]);
const left = readdirSync(site).sort().filter((name) => !stored.has(name));
for (const name of readdirSync(site).sort().filter((file) => stored.has(file))) {
  const data = readFileSync(join(site, name));
  const sizes = { raw: data.length, gzip: gzipSync(data, { level: 9 }).length,
    brotli: brotliCompressSync(data, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length };
  // A server sends a file compressed only where that is smaller.
  sizes.gzip = Math.min(sizes.gzip, sizes.raw);
  sizes.brotli = Math.min(sizes.brotli, sizes.raw);
  for (const key of Object.keys(sums)) {
    sums[key] += sizes[key];
  }
  rows.push(`  ${name.padEnd(24)} ${String(sizes.raw).padStart(7)} ${String(sizes.gzip).padStart(7)} ${String(sizes.brotli).padStart(7)}`);
}
console.log(`  ${'file'.padEnd(24)} ${'raw'.padStart(7)} ${'gzip'.padStart(7)} ${'brotli'.padStart(7)}`);
console.log(rows.join('\n'));
const kb = (bytes) => (bytes / 1024).toFixed(1);
console.log(`first visit, the worker and what it stores: raw ${kb(sums.raw)} KB, gzip ${kb(sums.gzip)} KB, `
  + `brotli ${kb(sums.brotli)} KB (goal at most 50 KB with brotli)`);
console.log(`not stored by the worker, asked for only when installing: ${left.join(', ') || 'none'}`);
