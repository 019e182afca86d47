// SPDX-License-Identifier: GPL-3.0-or-later
// A static file server for the page's tests and benchmark, on 127.0.0.1 only, with the types and
// the validators (an ETag) a static host gives, and no caching by the browser without asking, so
// a deploy is seen at once. The query of a URL is ignored, as a static host ignores it.
// Usage: node static_server.mjs SITE_DIRECTORY PORT
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.png': 'image/png', '.woff2': 'font/woff2',
  '.webmanifest': 'application/manifest+json', '.json': 'application/json',
};

// Serves `root()`, asked afresh for each request, so a test can deploy by pointing elsewhere.
export function startServer(root, port = 0) {
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    if (path.endsWith('/')) {
      path += 'index.html';
    }
    const file = join(root(), normalize(path).replace(/^(\.\.[/\\])+/, ''));
    try {
      const body = await readFile(file);
      const tag = `"${createHash('sha256').update(body).digest('hex').slice(0, 16)}"`;
      const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache', ETag: tag };
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain' });
      response.end('not found');
    }
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, port] = process.argv.slice(2);
  const server = await startServer(() => site, Number(port));
  console.log(`serving ${site} at http://127.0.0.1:${server.address().port}/`);
}
