// SPDX-License-Identifier: GPL-3.0-or-later
// The phone layout as a player sees it: the buttons' row in the form's order across the grid's
// five columns, «?» in the last; the unit pictures at twice their pixels; and which layout a
// window gets, by its width alone.
import { expect, test } from '@playwright/test';
import { buttonRowFaults, shownBoxes } from './layout_probes.mjs';
import { openPage } from './page_helpers.mjs';

const box = (page, name) => page.locator(`#${name}`).boundingBox();

test('on a phone: «Посчитать», «Сброс», «?» in one row across the grid, pictures doubled', async ({ page }) => {
  test.skip(!test.info().project.use.isMobile, 'the phone layout');
  await openPage(page);
  const columns = await page.locator('#Form1').evaluate((form) => getComputedStyle(form)
    .gridTemplateColumns.split(' ').length);
  expect(columns, 'the grid keeps its five columns').toBe(5);
  expect(buttonRowFaults(await page.evaluate(shownBoxes, { selector: '#Form1 > *' }))).toEqual([]);
  const [about, picture] = await Promise.all(['Button3', 'Image1'].map((name) => box(page, name)));
  expect(about.height).toBeGreaterThanOrEqual(44);
  // A 17-pixel picture drawn pixel by pixel at twice its size.
  const pictures = await page.evaluate(() => [...document.querySelectorAll('#Form1 > img')]
    .map((img) => { const b = img.getBoundingClientRect(); return [img.id, b.width, b.height]; }));
  expect(pictures).toHaveLength(19);
  for (const [name, width, height] of pictures) {
    expect([name, width, height]).toEqual([name, 34, 34]);
  }
  expect(picture.width).toBe(34);
});

// Window sizes and the layout each must get: the phone's rows below the window's width, at any
// height; the designed window from its width up, at any height.
const windows = [
  [390, 844, 'rows'], [500, 700, 'rows'], [600, 400, 'rows'], [600, 900, 'rows'],
  [655, 1000, 'rows'], [656, 400, 'window'], [700, 900, 'window'], [1024, 600, 'window'],
];

test('the layout follows the window\'s width, never its height', async ({ page }) => {
  test.skip(test.info().project.use.isMobile, 'resizes a desktop window');
  for (const [width, height, layout] of windows) {
    await page.setViewportSize({ width, height });
    await openPage(page);
    const form = await box(page, 'Form1');
    const [picture, selector, count] = await Promise.all(['Image1', 'RB01', 'Kol01'].map((n) => box(page, n)));
    const designed = await page.locator('#Kol01').evaluate((e) => getComputedStyle(e).position);
    const what = `${width} x ${height}`;
    if (layout === 'window') {
      expect([form.width, form.height, designed], what).toEqual([656, 509, 'absolute']);
    } else {
      expect(form.width, what).toBeLessThanOrEqual(width);
      expect(designed, what).toBe('static');
      const middles = [picture, selector, count].map((b) => b.y + b.height / 2);
      expect(Math.max(...middles) - Math.min(...middles), `${what}: a unit's row`).toBeLessThan(4);
      // The count shows its figure in full, beside its selector.
      expect(count.width, what).toBeGreaterThanOrEqual(44);
      expect(picture.x < selector.x && selector.x < count.x, what).toBe(true);
    }
  }
});
