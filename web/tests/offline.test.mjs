// SPDX-License-Identifier: GPL-3.0-or-later
// Offline after the first visit, a repeat visit that asks the network for nothing but the page,
// a deploy seen on the next visit, and caches that are the page's own.
import { cp, mkdir, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { expect, test } from '@playwright/test';
import { sitePath } from './page_files.mjs';
import { expectTexts, openPage, press, setField, untilDrawn } from './page_helpers.mjs';
import { startServer } from './static_server.mjs';

async function untilControlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

// A new version, as a build makes it: another text on the page, and the worker that names its
// cache anew (the name ends with the version and the digest of the contents).
async function deploy(site, cacheName) {
  const index = join(site, 'index.html');
  await writeFile(index, (await readFile(index, 'utf8')).replace('>Сброс<', '>Сброс 2<'));
  const version = cacheName.split(' ').pop();
  const worker = join(site, 'sw.js');
  const script = await readFile(worker, 'utf8');
  expect(script).toContain(version);
  await writeFile(worker, script.replace(version, `${version}-next`));
}

// A server of a scratch copy of the site, which keeps every request it answers: the path
// (without the query) and the status.
async function scratchServer(layout) {
  const folder = await mkdtemp(join(tmpdir(), 'brivolt-site-'));
  for (const [path, contents] of Object.entries(layout)) {
    if (contents === 'site') {
      await cp(sitePath, join(folder, path), { recursive: true });
    } else {
      await mkdir(dirname(join(folder, path)), { recursive: true });
      await writeFile(join(folder, path), contents);
    }
  }
  const server = await startServer(() => folder);
  const answered = [];
  server.on('request', (request, response) => response.on('finish', () =>
    answered.push({ path: new URL(request.url, 'http://localhost').pathname, status: response.statusCode })));
  return { folder, answered, url: (path) => `http://127.0.0.1:${server.address().port}${path}`,
    async close() { server.close(); await rm(folder, { recursive: true, force: true }); } };
}

async function calculatesOffline(page, context, url) {
  await context.setOffline(true);
  try {
    await openPage(page, url);
    await setField(page, 'Kol08', '3');
    await press(page, 'Button1');
    await expectTexts(page, { Cost1: '600', Cost2: '450', Cost3: '1800', PeopAll: '18' });
  } finally {
    await context.setOffline(false);
  }
}

test('after the first visit the page reloads and calculates with the network cut', async ({ page, context }) => {
  await openPage(page);
  await untilControlled(page);
  await context.setOffline(true);
  await page.reload();
  await page.locator('html[data-ready]').waitFor({ state: 'attached' });
  await untilDrawn(page);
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
    await deploy(site, first);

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

test('the first visit stores what the page fetched, and a repeat visit asks only for the page', async ({ browser }) => {
  const site = await scratchServer({ '': 'site' });
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await openPage(page, site.url('/'));
    await untilControlled(page);
    // Every file but the page went over the network once, for the page and the worker together.
    // The tab's icon is the browser's own request, made around the load event at a moment of its
    // own, which the worker storing it may come before.
    const counts = {};
    for (const { path } of site.answered) {
      counts[path] = (counts[path] || 0) + 1;
    }
    const tabIcon = await page.evaluate(() => new URL(document.querySelector('link[rel=icon]').href).pathname);
    const fetchedAgain = Object.entries(counts).filter(([path, count]) => path !== '/' && path !== tabIcon && count > 1);
    expect(fetchedAgain).toEqual([]);
    const picture = await page.locator('#Image8').evaluate((img) => new URL(img.currentSrc).pathname);
    expect(Object.keys(counts)).toEqual(expect.arrayContaining(['/', '/brivolt.wasm', picture]));

    site.answered.length = 0;
    await openPage(page, site.url('/'));
    await setField(page, 'Kol08', '3');
    await press(page, 'Button1');
    await expectTexts(page, { Cost1: '600', Cost2: '450', Cost3: '1800', PeopAll: '18' });
    await expect(page.locator('#Image8')).toHaveJSProperty('complete', true);
    expect(await page.locator('#Image8').evaluate((img) => img.naturalWidth)).toBeGreaterThan(0);
    // The browser may also ask whether the worker itself changed.
    expect(site.answered.map(({ path }) => path).filter((path) => path !== '/sw.js')).toEqual(['/']);
  } finally {
    await context.close();
    await site.close();
  }
});

test('another program\'s cache and another copy under another path survive a visit and a deploy', async ({ browser }) => {
  const site = await scratchServer({ one: 'site', two: 'site',
    'other/index.html': '<!DOCTYPE html><html lang="en"><title>Another program</title></html>\n' });
  const context = await browser.newContext();
  try {
    const page = await context.newPage();
    await page.goto(site.url('/other/'));
    await page.evaluate(async () => {
      const cache = await caches.open('other-app-v1');
      await cache.put('/other/data', new Response('another program\'s data'));
    });
    const otherData = () => page.evaluate(async () => {
      const stored = await caches.match('/other/data', { cacheName: 'other-app-v1' });
      return stored ? stored.text() : null;
    });
    for (const copy of ['/one/', '/two/']) {
      await openPage(page, site.url(copy));
      await untilControlled(page);
    }
    expect(await otherData()).toBe('another program\'s data');
    await calculatesOffline(page, context, site.url('/one/'));
    await calculatesOffline(page, context, site.url('/two/'));

    const copyCaches = async (copy) => (await cacheNames(page)).filter((name) => name.includes(site.url(copy)));
    const [first] = await copyCaches('/one/');
    await deploy(join(site.folder, 'one'), first);
    await openPage(page, site.url('/one/'));
    await expect(page.locator('#Button2')).toHaveText('Сброс 2');
    await expect.poll(() => copyCaches('/one/')).toEqual([`${first}-next`]);

    expect(await otherData()).toBe('another program\'s data');
    await calculatesOffline(page, context, site.url('/two/'));
    await expect(page.locator('#Button2')).toHaveText('Сброс');
    await calculatesOffline(page, context, site.url('/one/'));
    await expect(page.locator('#Button2')).toHaveText('Сброс 2');
  } finally {
    await context.close();
    await site.close();
  }
});
