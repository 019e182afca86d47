// SPDX-License-Identifier: GPL-3.0-or-later
// The commands on the page, each running the form layer's C++: the worked examples, the unit
// selectors, the reset, the about box, the whole calculation by keyboard.
import { expect, test } from '@playwright/test';
import { controls } from './page_files.mjs';
import {
  aboutCaption, aboutLines, initialInputs, initialResults, lineMatches, results, selectorOrder,
  shownAfter,
} from './page_cases.mjs';
import {
  countEdits, expectTexts, levelEdits, openPage, press, prices, setField, text, texts,
} from './page_helpers.mjs';
import { selectorPrices, workedExamples } from './worked_examples.mjs';

const selector = (page, name) => page.locator(`#${name} input`);

test('the page opens as the window does: initial texts, spearmen checked and focused', async ({ page }) => {
  await openPage(page);
  await expectTexts(page, { ...initialInputs(), ...initialResults() });
  await expect(selector(page, 'RB01')).toBeChecked();
  await expect(selector(page, 'RB01')).toBeFocused();
  expect(await texts(page, prices)).toEqual(['50', '30', '10', '1']);
  await expect(page).toHaveTitle(/^Brivolt \d+\.\d+$/);
  expect(await page.locator('html').getAttribute('lang')).toBe('ru');
});

test('every worked example, typed into the page', async ({ page }) => {
  expect(workedExamples).not.toHaveLength(0);
  await openPage(page);
  for (const example of workedExamples) {
    await press(page, 'Button2');
    for (const [name, value] of Object.entries(example.army)) {
      await setField(page, name, value);
    }
    await press(page, 'Button1');
    await test.step(example.name, () => expectTexts(page, shownAfter(example)));
  }
});

test('each selector shows its own price, in an order that catches swapped handlers', async ({ page }) => {
  await openPage(page);
  await setField(page, 'Kol01', '7');
  await press(page, 'Button1');
  const before = await texts(page, [...countEdits, ...levelEdits, ...results]);
  for (const name of selectorOrder) {
    await press(page, name);
    await expect(selector(page, name)).toBeChecked();
    await test.step(name, () => expectTexts(page, Object.fromEntries(
      prices.map((label, i) => [label, String(selectorPrices[name][i])]))));
  }
  expect(await page.locator('#Form1 input[type=radio]:checked').count()).toBe(1);
  expect(await texts(page, [...countEdits, ...levelEdits, ...results])).toEqual(before);
});

test('reset from every field filled puts every input and result back, selection kept', async ({ page }) => {
  await openPage(page);
  for (const [i, name] of [...countEdits, ...levelEdits].entries()) {
    await setField(page, name, String(i + 2));
  }
  await press(page, 'Button1');
  await expect.poll(() => text(page, 'Cost1')).not.toBe('0');
  await press(page, 'RB11');
  await press(page, 'Button2');
  await expectTexts(page, { ...initialInputs(), ...initialResults(),
    CostOne1: '20', CostOne2: '20', CostOne3: '40', PeopOne: '10' });
  await expect(selector(page, 'RB11')).toBeChecked();
});

test('the about box: its texts, modal, OK gives the focus back to «?»', async ({ page }) => {
  await openPage(page);
  await press(page, 'Button3');
  const about = page.locator('#About');
  await expect(about).toBeVisible();
  expect(await about.evaluate((dialog) => dialog.matches(':modal'))).toBe(true);
  await expect(about.locator('h2')).toHaveText(aboutCaption);
  const version = (await page.title()).split(' ')[1];
  const lines = await about.locator('p').allTextContents();
  const expected = aboutLines(version);
  expect(lines).toHaveLength(expected.length);
  lines.forEach((line, i) => expect(lineMatches(line, expected[i]), `line ${i + 1}: ${line}`).toBe(true));
  // While the box is open, the window takes no input.
  expect(await page.locator('#Form1').evaluate((form) => {
    const box = document.getElementById('Button1').getBoundingClientRect();
    return form.contains(document.elementFromPoint(box.x + 5, box.y + 5));
  })).toBe(false);
  await about.getByRole('button', { name: 'OK' }).click();
  await expect(about).toBeHidden();
  await expect(page.locator('#Button3')).toBeFocused();
});

test('a whole calculation by keyboard: the tab order of the form, arrows, Space', async ({ page }) => {
  test.skip(test.info().project.use.hasTouch, 'a phone has no Tab key');
  await openPage(page);
  await expect(selector(page, 'RB01')).toBeFocused();
  await page.keyboard.press('ArrowDown');
  await expect(selector(page, 'RB02')).toBeChecked();
  await expectTexts(page, { CostOne1: '30', CostOne2: '30', CostOne3: '70', PeopOne: '1' });
  // The selection is the group's one tab stop; the rest follow the form's tab order.
  const stops = controls.filter((c) => c.tabOrder >= 0 && c.kind !== 'radio')
    .sort((a, b) => a.tabOrder - b.tabOrder).map((c) => c.name);
  for (const name of stops) {
    await page.keyboard.press('Tab');
    await expect(page.locator(`#${name}`)).toBeFocused();
    if (name.startsWith('Kol') || levelEdits.includes(name)) {
      // Entered by keyboard, an edit's whole text is selected.
      expect(await page.locator(`#${name}`).evaluate((e) => [e.selectionStart, e.selectionEnd]))
        .toEqual([0, (await text(page, name)).length]);
    }
  }
  // And back again, by Shift+Tab, to the first count.
  for (const name of stops.slice(0, -1).reverse()) {
    await page.keyboard.press('Shift+Tab');
    await expect(page.locator(`#${name}`)).toBeFocused();
    if (name === countEdits[0]) {
      break;
    }
  }
  await page.keyboard.type('100');  // replaces the selected "0"
  await page.keyboard.press('Shift+Tab');
  await expect(page.locator('#Button1')).toBeFocused();
  await page.keyboard.press('Space');
  await expectTexts(page, { Cost1: '5000', Cost2: '3000', Cost3: '1000', PeopAll: '100' });
  await expect(page.locator('#Button1')).toBeFocused();
  await page.keyboard.press('Shift+Tab');
  await expect(selector(page, 'RB02')).toBeFocused();
});

test('«Посчитать» pressed before the module is ready runs once it is', async ({ page }) => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/brivolt.wasm*', async (route) => { await held; await route.continue(); });
  await page.goto('/');
  await setField(page, 'Kol01', '100');
  await press(page, 'Button1');
  expect(await text(page, 'Cost1')).toBe('0');
  release();
  await expectTexts(page, { Cost1: '5000', Time1: '8', Time2: '30', Time3: '50' });
});

test('a megabyte of text in a field is read by the number rule and never becomes markup', async ({ page }) => {
  await openPage(page);
  const elements = await page.evaluate(() => document.getElementsByTagName('*').length);
  const spaces = ' '.repeat(1 << 20);
  await setField(page, 'Kol01', `${spaces}100`);  // leading spaces are part of a number
  await setField(page, 'Kol02', `<img src=x onerror="document.title='x'">${'<b>1</b>'.repeat(1 << 17)}`);
  await press(page, 'Button1');
  await expectTexts(page, { Cost1: '5000', Cost2: '3000', PeopAll: '100' });
  expect((await text(page, 'Kol01')).length).toBe((1 << 20) + 3);
  expect(await page.evaluate(() => document.getElementsByTagName('*').length)).toBe(elements);
  await expect(page).toHaveTitle(/^Brivolt/);
});

test('nothing is stored and nothing is asked of another origin', async ({ page, baseURL }) => {
  const origins = new Set();
  page.on('request', (request) => origins.add(new URL(request.url()).origin));
  await openPage(page);
  await setField(page, 'Kol03', '12');
  await press(page, 'Button1');
  await expect.poll(() => text(page, 'Cost1')).toBe('720');
  expect(await page.evaluate(async () => [document.cookie, localStorage.length,
    sessionStorage.length, (await indexedDB.databases()).length])).toEqual(['', 0, 0, 0]);
  expect([...origins]).toEqual([new URL(baseURL).origin]);
  expect(await page.context().cookies()).toEqual([]);
});
