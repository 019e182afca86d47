// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests do to the page: open it until the module has bound the controls, type
// into a field by its control name, read the results.
import { expect, test } from '@playwright/test';
import { controls } from './page_files.mjs';

export const countEdits = controls.filter((c) => /^Kol\d\d$/.test(c.name)).map((c) => c.name);
export const levelEdits = ['Kaz', 'Kon', 'Mas'];
export const totals = ['Cost1', 'Cost2', 'Cost3', 'PeopAll'];
export const times = [['Time0', 'Time1', 'Time2', 'Time3'], ['TimeK0', 'TimeK1', 'TimeK2', 'TimeK3'],
  ['TimeT0', 'TimeT1', 'TimeT2', 'TimeT3']];
export const prices = ['CostOne1', 'CostOne2', 'CostOne3', 'PeopOne'];

export async function openPage(page, path = '/') {
  await page.goto(path);
  await page.locator('html[data-ready]').waitFor({ state: 'attached' });
}

export const text = (page, name) => page.locator(`#${name}`).evaluate(
  (element) => (element instanceof HTMLInputElement ? element.value : element.textContent));

export async function texts(page, names) {
  return page.evaluate((ids) => ids.map((id) => {
    const element = document.getElementById(id);
    return element instanceof HTMLInputElement ? element.value : element.textContent;
  }), names);
}

// Sets a field's text as a paste would: any text, spaces and all.
export async function setField(page, name, value) {
  await page.locator(`#${name}`).fill(value);
}

// A click, or on a touch screen a tap.
export async function press(page, name) {
  const control = page.locator(`#${name}`);
  await (test.info().project.use.hasTouch ? control.tap() : control.click());
}

export async function expectTexts(page, expected) {
  await expect.poll(() => texts(page, Object.keys(expected))).toEqual(Object.values(expected));
}
