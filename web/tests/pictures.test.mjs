// SPDX-License-Identifier: GPL-3.0-or-later
// The nineteen pictures, each in its own box; damaged ones leave their boxes empty.
import { createHash } from 'node:crypto';
import { expect, test } from '@playwright/test';
import { controls } from './page_files.mjs';
import { expectTexts, openPage, press, setField } from './page_helpers.mjs';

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
