// SPDX-License-Identifier: GPL-3.0-or-later
// The site's files as data, each against something the build did not make: the pictures as drawn
// against their JPEGs as the browser decodes them, the icons against the sizes the manifest gives, the
// manifest's fields as an installed app reads them, the content security policy both as written
// and as the browser applies it, and the stored copy reached by any link to the page.
import { readFileSync } from 'node:fs';
import { expect, test } from '@playwright/test';
import { controls, sitePath } from './page_files.mjs';
import { expectTexts, openPage, press, setField } from './page_helpers.mjs';
import { startServer } from './static_server.mjs';

// A file of the site by its address, which may carry a digest of its contents.
const siteFile = (name) => readFileSync(`${sitePath}/${name.split('?')[0]}`);
const assetFile = (name) => readFileSync(new URL(`../../assets/${name}`, import.meta.url));
const dataUrl = (type, bytes) => `data:${type};base64,${bytes.toString('base64')}`;
const pictureBox = 17;

// Decodes each image in a blank page and returns its size and, if asked, its RGBA pixels.
async function decoded(page, urls, withPixels = true) {
  return page.evaluate(async ([sources, pixelsToo]) => Promise.all(sources.map(async (source) => {
    const image = new Image();
    image.src = source;
    await image.decode();
    if (!pixelsToo) {
      return { width: image.naturalWidth, height: image.naturalHeight };
    }
    const canvas = document.createElement('canvas');
    canvas.width = image.naturalWidth;
    canvas.height = image.naturalHeight;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const { data } = context.getImageData(0, 0, canvas.width, canvas.height);
    return { width: canvas.width, height: canvas.height, pixels: [...data] };
  })), [urls, withPixels]);
}

// What each picture's box shows on the screen, at one device pixel a CSS pixel: the top-left
// corner of its JPEG, unscaled on a desktop and every pixel doubled on a phone, and the form's
// background (the pixel left of the box) where the JPEG is smaller than the box.
test('each picture box shows the top-left corner of its JPEG, colours and all', async ({ page, browser }) => {
  const pictures = controls.filter((c) => c.kind === 'picture').map((c) => c.name);
  expect(pictures).toHaveLength(19);
  const context = await browser.newContext({ viewport: page.viewportSize(), deviceScaleFactor: 1 });
  try {
    const shown = await context.newPage();
    await openPage(shown);
    await shown.evaluate(() => document.fonts.ready);
    for (const name of pictures) {
      await shown.locator(`#${name}`).scrollIntoViewIfNeeded();
      const box = await shown.locator(`#${name}`).boundingBox();
      const scale = box.width / pictureBox;
      expect([box.width, box.height], name).toEqual([pictureBox * scale, pictureBox * scale]);
      expect(Number.isInteger(scale) && scale >= 1, `${name} drawn at ${scale} x`).toBe(true);
      // A box may start between two pixels; the picture is drawn from the nearer one.
      const [left, top] = [Math.round(box.x), Math.round(box.y)];
      const shot = await shown.screenshot({ clip: { x: left - 1, y: top, width: box.width + 1, height: box.height } });
      const [jpeg, screen] = await decoded(page, [dataUrl('image/jpeg', assetFile(`${name}.jpg`)),
        dataUrl('image/png', shot)]);
      const at = (image, x, y) => image.pixels.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 3);
      const background = at(screen, 0, 0);
      let worst = 0;
      for (let y = 0; y < box.height; ++y) {
        for (let x = 0; x < box.width; ++x) {
          const [sx, sy] = [Math.floor(x / scale), Math.floor(y / scale)];
          const inside = sx < Math.min(pictureBox, jpeg.width) && sy < Math.min(pictureBox, jpeg.height);
          const expected = inside ? at(jpeg, sx, sy) : background;
          const drawn = at(screen, x + 1, y);
          for (let channel = 0; channel < 3; ++channel) {
            worst = Math.max(worst, Math.abs(drawn[channel] - expected[channel]));
          }
        }
      }
      // Decoders may round a JPEG's colours a little differently, never by more than a few steps.
      expect(worst, `${name}: the largest difference from its JPEG`).toBeLessThanOrEqual(4);
    }
  } finally {
    await context.close();
  }
});

test('the manifest installs the page, from whatever folder it is put in, as a program of its own', async ({ page }) => {
  const manifest = JSON.parse(siteFile('manifest.webmanifest').toString('utf8'));
  const at = 'https://games.example/brivolt/manifest.webmanifest';
  expect(new URL(manifest.start_url, at).href).toBe('https://games.example/brivolt/');
  expect(new URL(manifest.scope, at).href).toBe('https://games.example/brivolt/');
  expect(manifest.display).toBe('standalone');
  expect(manifest.lang).toBe('ru');
  const html = siteFile('index.html').toString('utf8');
  // Its address may carry a digest of its contents; the file is the same.
  expect(html).toMatch(/<link rel="manifest" href="manifest\.webmanifest(\?v=[0-9a-f]+)?">/);
  // Every icon is as large as the manifest says it is.
  await page.setContent('<!DOCTYPE html><title>icons</title>');
  expect(manifest.icons.length).toBeGreaterThan(0);
  const shown = await decoded(page, manifest.icons.map((icon) => dataUrl(icon.type, siteFile(icon.src))), false);
  expect(manifest.icons.map((icon, i) => [icon.src, `${shown[i].width}x${shown[i].height}`]))
    .toEqual(manifest.icons.map((icon) => [icon.src, icon.sizes]));
  const touch = html.match(/<link rel="apple-touch-icon" href="([^"]+)">/);
  const [apple] = await decoded(page, [dataUrl('image/png', siteFile(touch[1].split('?')[0]))], false);
  expect([apple.width, apple.height]).toEqual([192, 192]);
});

// The sources a fetch directive may name: the page's own origin, nothing, the module's
// compilation and the digests of the page's own styles and script.
const allowedSources = [/^'self'$/, /^'none'$/, /^'wasm-unsafe-eval'$/, /^'sha256-[A-Za-z0-9+/=]+'$/];

test('the content security policy lets nothing in from another origin', async ({ page, browser }) => {
  const html = siteFile('index.html').toString('utf8');
  const policy = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/)[1];
  const directives = Object.fromEntries(policy.split(';').map((d) => d.trim()).filter(Boolean)
    .map((d) => { const [name, ...sources] = d.split(/\s+/); return [name, sources]; }));
  expect(directives['default-src']).toEqual(["'self'"]);
  for (const [name, sources] of Object.entries(directives)) {
    for (const source of sources) {
      expect(allowedSources.some((allowed) => allowed.test(source)), `${name} ${source}`).toBe(true);
    }
  }
  expect(directives['object-src']).toEqual(["'none'"]);
  // And as the browser applies it: a fetch and a picture from another origin are refused.
  const other = await startServer(() => sitePath);
  try {
    const elsewhere = `http://127.0.0.1:${other.address().port}`;
    const check = await browser.newPage();
    await check.goto(`${elsewhere}/icon-32.png`);  // the other origin serves, to anyone allowed
    await check.close();
    await openPage(page);
    const reached = await page.evaluate(async (origin) => {
      const fetched = await fetch(`${origin}/manifest.webmanifest`).then(() => true, () => false);
      const image = new Image();
      const loaded = await new Promise((resolve) => {
        image.onload = () => resolve(true);
        image.onerror = () => resolve(false);
        image.src = `${origin}/icon-32.png`;
      });
      return { fetched, loaded };
    }, elsewhere);
    expect(reached).toEqual({ fetched: false, loaded: false });
  } finally {
    other.close();
  }
});

// Links a player may have to the page: the home screen adds a query, a bookmark may name the file.
const links = ['./', './?from=home-screen', './index.html', './index.html?source=pwa#top'];

test('offline, every link to the page opens the stored copy and calculates', async ({ page, context }) => {
  await openPage(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  for (const link of links) {
    await test.step(link, async () => {
      const visit = await context.newPage();  // as a tap on a home-screen icon opens one
      try {
        await openPage(visit, link);
        await setField(visit, 'Kol02', '2');
        await press(visit, 'Button1');
        await expectTexts(visit, { Cost1: '60', Cost2: '60', Cost3: '140', PeopAll: '2' });
      } finally {
        await visit.close();
      }
    });
  }
});

