// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen pictures, each in its own box; a damaged one leaves its box empty.
import { createHash } from 'node:crypto';
import { expect, test } from '@playwright/test';
import { controls } from './page_files.mjs';
import { expectTexts, openPage, press, setField } from './page_helpers.mjs';

const pictures = controls.filter((c) => c.kind === 'picture');

test('each picture is its own file, shown in its own box', async ({ page, request }) => {
  await openPage(page);
  expect(pictures).toHaveLength(19);
  const digests = new Set();
  for (const c of pictures) {
    const picture = page.locator(`#${c.name}`);
    await expect(picture).toBeVisible();
    const [file, width, height] = await picture.evaluate((img) =>
      [new URL(img.currentSrc).pathname.split('/').pop(), img.naturalWidth, img.naturalHeight]);
    expect(file).toBe(`${c.name}.png`);
    // What the 17 x 17 box shows: the picture's top-left corner, unscaled.
    expect(width, c.name).toBeGreaterThanOrEqual(16);
    expect(width, c.name).toBeLessThanOrEqual(c.width);
    expect(height, c.name).toBeLessThanOrEqual(c.height);
    digests.add(createHash('sha256').update(await (await request.get(file)).body()).digest('hex'));
    expect(await picture.evaluate((img) => getComputedStyle(img).imageRendering)).toBe('pixelated');
  }
  expect(digests.size).toBe(19);
});

test('a damaged picture leaves its box empty and the page working', async ({ page }) => {
  await page.route('**/Image5.png*', (route) => route.fulfill({ contentType: 'image/png', body: 'not a picture' }));
  await openPage(page);
  const damaged = page.locator('#Image5');
  await expect(damaged).toHaveClass(/damaged/);
  await expect(damaged).toBeHidden();
  const box = await page.evaluate(() => {
    const b = document.getElementById('Image5').getBoundingClientRect();
    return [b.width, b.height];
  });
  expect(box.every((side) => side >= 17)).toBe(true);
  await expect(page.locator('#Image6')).toBeVisible();
  await setField(page, 'Kol06', '2');
  await press(page, 'Button1');
  await expectTexts(page, { Cost1: '250', Cost2: '200', Cost3: '500', PeopAll: '8' });
});
