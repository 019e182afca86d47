// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen pictures, each in its own box; damaged ones leave their boxes empty.
import { createHash } from 'node:crypto';
import { expect, test } from '@playwright/test';
import { controls } from './page_files.mjs';
import { expectDressed, expectTexts, openPage, press, setField } from './page_helpers.mjs';

const pictures = controls.filter((c) => c.kind === 'picture');

// One file for all of them, so a phone asks once; each box shows its own part of it.
test('the pictures come in one file, each box showing a picture of its own', async ({ page }) => {
  await openPage(page);
  expect(pictures).toHaveLength(19);
  const files = new Set();
  const drawn = new Set();
  for (const c of pictures) {
    const picture = page.locator(`#${c.name}`);
    await expect(picture).toBeVisible();
    files.add(await picture.evaluate((img) => new URL(img.currentSrc).pathname));
    expect(await picture.evaluate((img) => getComputedStyle(img).imageRendering)).toBe('pixelated');
    drawn.add(createHash('sha256').update(await picture.screenshot()).digest('hex'));
  }
  expect(files.size).toBe(1);
  expect(drawn.size).toBe(19);
});

// On a slow line the module the page waits for has the line to itself: the pictures and fonts
// are asked for once it is in, and then drawn.
test('the pictures and fonts are asked for only once the module is in', async ({ page }) => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  const asked = [];
  page.on('request', (request) => asked.push(new URL(request.url()).pathname));
  await page.route('**/brivolt.wasm*', async (route) => { await held; await route.continue(); });
  const decorations = () => asked.filter((path) => path.endsWith('.woff2') || path === '/pictures.png');
  await page.goto('/');
  // The page is drawn and its script is waiting for the wasm.
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  await expect.poll(() => asked).toContain('/brivolt.wasm');
  await expect(page.locator('#Image8')).toBeHidden();
  expect(decorations()).toEqual([]);
  release();
  await page.locator('html[data-ready]').waitFor({ state: 'attached' });
  await expectDressed(page);
  await expect(page.locator('#Image8')).toBeVisible();
  expect(decorations()).toContain('/pictures.png');
  expect(decorations().filter((path) => path.endsWith('.woff2')).length).toBeGreaterThan(0);
});

test('damaged pictures leave their boxes empty and the page working', async ({ page }) => {
  await page.route('**/*.png*', (route) => route.fulfill({ contentType: 'image/png', body: 'not a picture' }));
  await openPage(page);
  for (const c of pictures) {
    const damaged = page.locator(`#${c.name}`);
    await expect(damaged).toHaveClass(/damaged/);
    await expect(damaged).toBeHidden();
    const box = await damaged.evaluate((img) => {
      const b = img.getBoundingClientRect();
      return [b.width, b.height];
    });
    expect(box.every((side) => side >= 17), c.name).toBe(true);
  }
  await setField(page, 'Kol06', '2');
  await press(page, 'Button1');
  await expectTexts(page, { Cost1: '250', Cost2: '200', Cost3: '500', PeopAll: '8' });
});
