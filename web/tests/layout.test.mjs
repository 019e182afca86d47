// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout: on a desktop every control at its designed rectangle; on a phone one
// column with nothing wider than the screen, large text and large targets.
import { expect, test } from '@playwright/test';
import { controls } from './page_files.mjs';
import {
  below44px, beyond, notSideBySide, outOfOrder, shownBoxes, targets, textsBelow16px,
} from './layout_probes.mjs';
import { openPage } from './page_helpers.mjs';

const phone = () => test.info().project.use.isMobile;

// Each control's box, relative to the window's area.
async function boxes(page) {
  return page.evaluate(() => {
    const area = document.getElementById('Form1').getBoundingClientRect();
    return Object.fromEntries([...document.getElementById('Form1').children].map((element) => {
      const box = element.getBoundingClientRect();
      return [element.id, { left: box.left - area.left, top: box.top - area.top,
        width: box.width, height: box.height }];
    }));
  });
}

// The breakpoint is the window's width: a screen as wide as the window shows the window, one
// pixel narrower the phone's column, where a picture keeps its 17 x 17 box.
test('the phone layout starts one pixel below the window\'s 656', async ({ page }) => {
  test.skip(phone(), 'a desktop window resized');
  for (const [width, layout] of [[656, 'block'], [655, 'grid'], [400, 'grid']]) {
    await page.setViewportSize({ width, height: 700 });
    await openPage(page);
    expect(await page.locator('#Form1').evaluate((e) => getComputedStyle(e).display), `${width} px`)
      .toBe(layout);
    if (layout === 'grid') {
      const image = await page.locator('#Image13').evaluate((e) => [e.offsetWidth, e.offsetHeight]);
      expect(image, `${width} px`).toEqual([17, 17]);
    }
  }
});

test('on a desktop each control stands at its rectangle in the 656 x 509 area', async ({ page }) => {
  test.skip(phone(), 'the desktop layout');
  await openPage(page);
  await page.evaluate(() => document.fonts.ready);
  const area = await page.locator('#Form1').boundingBox();
  expect([area.width, area.height]).toEqual([656, 509]);
  const shown = await boxes(page);
  expect(Object.keys(shown).sort()).toEqual(controls.map((c) => c.name).sort());
  for (const c of controls) {
    const box = shown[c.name];
    await test.step(c.name, () => {
      expect([box.left, box.top, box.height], c.name).toEqual([c.left, c.top, c.height]);
      if (c.kind !== 'label') {
        expect(box.width, c.name).toBe(c.width);
      } else if (c.initial === c.text) {
        // A label is as wide as its text in the form's font.
        expect(Math.abs(box.width - c.width), `${c.name} is ${box.width} wide`).toBeLessThanOrEqual(2);
      }
    });
  }
});

test('a label whose text grows grows to the right, from its left edge', async ({ page }) => {
  test.skip(phone(), 'the desktop layout');
  await openPage(page);
  await page.locator('#Kol12').fill('2147483647');
  await page.locator('#Button1').click();
  await expect(page.locator('#Cost2')).toHaveText(/^\d{11,}$/);  // shown in full
  const [before] = controls.filter((c) => c.name === 'Cost2');
  const box = (await boxes(page)).Cost2;
  expect(box.left).toBe(before.left);
  expect(box.width).toBeGreaterThan(before.width * 5);
});

test('on a phone: one column, nothing wider than the screen, every control reachable', async ({ page }) => {
  test.skip(!phone(), 'the phone layout');
  // Firefox's driver takes about a second a control to scroll it into view on a busy machine.
  test.slow(test.info().project.use.browserName === 'firefox', 'Firefox scrolls control by control slowly');
  await openPage(page);
  const width = page.viewportSize().width;
  // Chromium widens the layout viewport to fit what is too wide, so compare with the screen.
  expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(width);
  expect(beyond(await page.evaluate(shownBoxes, { selector: 'body *' }), width)).toEqual([]);
  for (const c of controls) {
    const element = page.locator(`#${c.name}`);
    await element.scrollIntoViewIfNeeded();
    await expect(element, c.name).toBeInViewport();
    if (c.kind !== 'line') {
      await expect(element, c.name).toBeVisible();
    }
  }
});

test('on a phone: text of 16 px at least, targets of 44 x 44 px, a numeric keypad', async ({ page }) => {
  test.skip(!phone(), 'the phone layout');
  await openPage(page);
  expect(await page.evaluate(textsBelow16px)).toEqual([]);
  expect(below44px(await page.evaluate(shownBoxes, { selector: targets }))).toEqual([]);
  // The keypad is a hint: the fields still take any text, with no filter and no limit.
  for (const c of controls.filter((entry) => entry.kind === 'edit')) {
    const field = page.locator(`#${c.name}`);
    await expect(field).toHaveAttribute('inputmode', 'numeric');
    expect(await field.evaluate((e) => [e.type, e.maxLength, e.pattern])).toEqual(['text', -1, '']);
  }
});

test('the unit rows on a phone: picture, selector and count side by side', async ({ page }) => {
  test.skip(!phone(), 'the phone layout');
  await openPage(page);
  const boxes = await page.evaluate(shownBoxes, { selector: '#Form1 > *' });
  expect(notSideBySide(boxes)).toEqual([]);
  expect(outOfOrder(boxes)).toEqual([]);
});
