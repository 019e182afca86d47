// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after the first visit, and a deploy seen on the next visit.
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, test } from '@playwright/test';
import { sitePath } from './page_files.mjs';
import { expectTexts, openPage, press, setField } from './page_helpers.mjs';
import { startServer } from './static_server.mjs';

async function untilControlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('after the first visit the page reloads and calculates with the network cut', async ({ page, context }) => {
  await openPage(page);
  await untilControlled(page);
  await context.setOffline(true);
  await page.reload();
  await page.locator('html[data-ready]').waitFor({ state: 'attached' });
  await setField(page, 'Kol08', '3');
  await press(page, 'Button1');
  await expectTexts(page, { Cost1: '600', Cost2: '450', Cost3: '1800', PeopAll: '18' });
  await expect(page.locator('#Image8')).toHaveJSProperty('complete', true);
  expect(await page.locator('#Image8').evaluate((img) => img.naturalWidth)).toBeGreaterThan(0);
  // The fonts the page draws with came from the stored copy too.
  const faces = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].map((face) => face.status);
  });
  expect(faces).toContain('loaded');
  expect(faces).not.toContain('error');
});

test('after a new version is deployed, the next visit uses it, offline too', async ({ browser }) => {
  const folder = await mkdtemp(join(tmpdir(), 'brivolt-deploy-'));
  const site = join(folder, 'site');
  await cp(sitePath, site, { recursive: true });
  const server = await startServer(() => site);
  const context = await browser.newContext();
  try {
    const url = `http://127.0.0.1:${server.address().port}/`;
    const page = await context.newPage();
    await openPage(page, url);
    await untilControlled(page);
    const [first] = await cacheNames(page);

    // A new version: another text on the page, and the worker that its build names anew.
    const index = join(site, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8')).replace('>Сброс<', '>Сброс 2<'));
    const worker = join(site, 'sw.js');
    await writeFile(worker, (await readFile(worker, 'utf8')).replace(first, `${first}-next`));

    await openPage(page, url);
    await expect(page.locator('#Button2')).toHaveText('Сброс 2');
    await expect.poll(() => cacheNames(page)).toEqual([`${first}-next`]);
    await context.setOffline(true);
    await page.reload();
    await expect(page.locator('#Button2')).toHaveText('Сброс 2');
  } finally {
    await context.close();
    server.close();
    await rm(folder, { recursive: true, force: true });
  }
});
