// SPDX-License-Identifier: GPL-3.0-or-later
// The zip unpacked under a sub-path of Debian's stock nginx, Apache and python's http.server, as
// a webmaster would put it up with nothing configured: the page calculates there.
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { mkdir, mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, test } from '@playwright/test';
import { buildFile } from './page_files.mjs';
import { expectTexts, press, setField, times, totals } from './page_helpers.mjs';
import { startStockServer, stockServers } from './stock_servers.mjs';
import { workedExamples } from './worked_examples.mjs';

const subPath = 'tools/brivolt/';
const [zip] = readdirSync(buildFile('.')).filter((name) => /^brivolt-web-.*\.zip$/.test(name));
// The example that fills the most fields.
const example = [...workedExamples].sort((a, b) =>
  Object.keys(b.army).length - Object.keys(a.army).length)[0];

for (const name of stockServers) {
  test(`served by stock ${name} under /${subPath}, the page calculates`, async ({ page }) => {
    test.skip(test.info().project.use.isMobile, 'the host, not the screen');
    const folder = await mkdtemp(join(tmpdir(), `brivolt-${name}-`));
    const root = join(folder, 'www');
    await mkdir(join(root, subPath), { recursive: true });
    execFileSync('/usr/bin/python3', ['-m', 'zipfile', '-e', buildFile(zip), join(root, subPath)]);
    const server = await startStockServer(name, folder, root);
    try {
      await page.goto(new URL(subPath, server.url).href);
      await page.locator('html[data-ready], #Failure:not([hidden])').first()
        .waitFor({ state: 'attached' });
      await expect(page.locator('#Failure')).toBeHidden();
      for (const [field, value] of Object.entries(example.army)) {
        await setField(page, field, value);
      }
      await press(page, 'Button1');
      const shown = [...example.totals, ...example.times];
      await expectTexts(page, Object.fromEntries([...totals, ...times.flat()]
        .map((label, i) => [label, shown[i]])));
      // The page's script is in the page; the worker's goes out as JavaScript, which a browser
      // insists on before it runs a worker.
      const worker = await page.request.get(new URL('sw.js', page.url()).href);
      expect(worker.headers()['content-type']).toMatch(/^(text|application)\/javascript\b/);
    } finally {
      await server.stop();
      await rm(folder, { recursive: true, force: true });
    }
  });
}
