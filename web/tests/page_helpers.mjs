// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests do to the page: open it until the module has bound the controls and the
// window is drawn, type into a field by its control name, read the results.
import { expect, test } from '@playwright/test';

export { countEdits, levelEdits, prices, times, totals } from './page_cases.mjs';

export async function openPage(page, path = '/') {
  await page.goto(path);
  await page.locator('html[data-ready]').waitFor({ state: 'attached' });
  await untilDrawn(page);
}

// The pictures and fonts come after the module: until every picture is in (or has failed) and no
// font is still loading, the window is not drawn as it will stay.
export async function untilDrawn(page) {
  await page.waitForFunction(() => [...document.querySelectorAll('main img')]
    .every((picture) => picture.currentSrc && picture.complete));
  await page.evaluate(() => document.fonts.ready);
}

// The window as it stays: a picture decoded, and a font of the form's loaded.
export async function expectDressed(page) {
  await expect.poll(() => page.locator('#Image8').evaluate((img) => img.naturalWidth)).toBeGreaterThan(0);
  expect(await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts].filter((face) => face.status === 'loaded').length;
  })).toBeGreaterThan(0);
}

export const text = (page, name) => page.locator(`#${name}`).evaluate(
  (element) => (element instanceof HTMLInputElement ? element.value : element.textContent));

export async function texts(page, names) {
  return page.evaluate((ids) => ids.map((id) => {
    const element = document.getElementById(id);
    return element instanceof HTMLInputElement ? element.value : element.textContent;
  }), names);
}

// Sets a field's text as a paste would: any text, spaces and all. Firefox's fill types key by
// key, too slow for a long text, so there a long text is put in as a paste puts it: the value,
// then its input event.
export async function setField(page, name, value) {
  const field = page.locator(`#${name}`);
  if (test.info().project.use.browserName === 'firefox' && value.length > 1000) {
    await field.evaluate((element, text) => {
      element.focus();
      element.value = text;
      element.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'insertFromPaste' }));
    }, value);
  } else {
    await field.fill(value);
  }
}

// A click, or on a touch screen a tap.
export async function press(page, name) {
  const control = page.locator(`#${name}`);
  await (test.info().project.use.hasTouch ? control.tap() : control.click());
}

export async function expectTexts(page, expected) {
  await expect.poll(() => texts(page, Object.keys(expected))).toEqual(Object.values(expected));
}
