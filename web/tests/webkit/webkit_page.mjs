// SPDX-License-Identifier: GPL-3.0-or-later
// What the WebKit tests do to the page through WebDriver: open it until the module has bound
// the controls and the window is drawn, type into a field, press a control, wait for texts.
import assert from 'node:assert/strict';
import { By } from 'selenium-webdriver';

const limit = 10000;

export async function openPage(browser, url) {
  await browser.get(url);
  await browser.wait(async () => browser.executeScript(() => 'ready' in document.documentElement.dataset),
    limit, 'the module did not bind the controls');
  // The pictures and fonts come after the module.
  await browser.wait(async () => browser.executeScript(() => [...document.querySelectorAll('main img')]
    .every((picture) => picture.currentSrc && picture.complete)), limit, 'the pictures did not come');
  await browser.executeAsyncScript((done) => { document.fonts.ready.then(() => done()); });
}

export const byId = (browser, name) => browser.findElement(By.id(name));

export function texts(browser, names) {
  return browser.executeScript((ids) => ids.map((id) => {
    const element = document.getElementById(id);
    return element instanceof HTMLInputElement ? element.value : element.textContent;
  }), names);
}

// Types a field's new text over its old one, key by key.
export async function setField(browser, name, value) {
  const field = await byId(browser, name);
  await field.clear();
  if (value !== '') {
    await field.sendKeys(value);
  }
}

export async function press(browser, name) {
  await (await byId(browser, name)).click();
}

// Waits until the named controls show the expected texts; if they never do, fails with the
// difference.
export async function expectTexts(browser, expected, what = 'texts') {
  const names = Object.keys(expected);
  const end = Date.now() + limit;
  let shown;
  for (;;) {
    shown = Object.fromEntries((await texts(browser, names)).map((t, i) => [names[i], t]));
    if (names.every((n) => shown[n] === expected[n]) || Date.now() > end) {
      break;
    }
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
  assert.deepEqual(shown, expected, what);
}

export const focusedId = (browser) => browser.executeScript(() => document.activeElement?.id ?? null);
export const checkedSelectors = (browser) => browser.executeScript(
  () => [...document.querySelectorAll('#Form1 input[type=radio]:checked')].map((e) => e.value));

// A screenshot once two frames have been drawn since the last change.
export async function screenshot(browser) {
  await browser.executeAsyncScript((done) => requestAnimationFrame(() => requestAnimationFrame(() => done())));
  return Buffer.from(await browser.takeScreenshot(), 'base64');
}
