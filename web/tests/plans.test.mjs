// SPDX-License-Identifier: GPL-3.0-or-later
// Plans in the address: «Посчитать» writes the fields after the '#', «Сброс» takes them away, and
// a page opened with a plan fills and calculates it, online and offline. With BRIVOLT_PLANS_FILE
// set, the plans the page makes for the worked examples are written there, a name and a plan a
// line, for the desktop windows to open.
import { writeFileSync } from 'node:fs';
import { expect, test } from '@playwright/test';
import {
  countEdits, expectTexts, levelEdits, openPage, press, prices, setField, texts, times, totals,
} from './page_helpers.mjs';
import { workedExamples } from './worked_examples.mjs';

const results = [...totals, ...times.flat()];
const fragment = (page) => page.evaluate(() => location.hash);
const selector = (page, name) => page.locator(`#${name} input`);
const inputs = [...countEdits, ...levelEdits];

// What the worked example shows after «Посчитать»: its army over the initial texts, the paladin
// count as capped, and its figures.
function shownAfter(example) {
  const expected = Object.fromEntries([...countEdits.map((n) => [n, '0']), ...levelEdits.map((n) => [n, '1'])]);
  Object.assign(expected, example.army, { Kol11: example.paladinAfter });
  const figures = [...example.totals, ...example.times];
  results.forEach((name, i) => { expected[name] = figures[i]; });
  return expected;
}

test('after «Посчитать» the address holds the plan in the same history entry; «Сброс» clears it', async ({ page }) => {
  await openPage(page);
  const entries = await page.evaluate(() => history.length);
  await setField(page, 'Kol06', '500');
  await setField(page, 'Kol01', '2000');
  await setField(page, 'Kaz', '20');
  await press(page, 'RB06');
  expect(await fragment(page)).toBe('');  // typing and choosing write nothing
  await press(page, 'Button1');
  await expect.poll(() => fragment(page)).toBe('#Kol01=2000&Kol06=500&Kaz=20&RB=RB06');
  await setField(page, 'Kol02', ' $FF');
  await setField(page, 'Kol03', 'Ёж&=');
  await press(page, 'Button1');
  await expect.poll(() => fragment(page))
    .toBe('#Kol01=2000&Kol02=%20%24FF&Kol03=%D0%81%D0%B6%26%3D&Kol06=500&Kaz=20&RB=RB06');
  expect(await page.evaluate(() => history.length)).toBe(entries);
  await press(page, 'Button2');
  await expect.poll(() => page.url()).not.toContain('#');
  expect(await page.evaluate(() => history.length)).toBe(entries);
});

test('a page opened with a plan fills it in, checks its selector and calculates', async ({ page }) => {
  // "$FF " reads as 0, and travels as typed.
  await openPage(page, '/#Kol01=100&Kol02=%24FF%20&RB=RB12');
  await expectTexts(page, { ...shownAfter(workedExamples.find((e) => e.name.startsWith('3 '))), Kol02: '$FF ' });
  await expect(selector(page, 'RB12')).toBeChecked();
  expect(await texts(page, prices)).toEqual(['40000', '50000', '50000', '100']);
  await expect(page.locator('[aria-live=polite]')).toContainText('Дерево 5000, глина 3000');

  // A plan typed into the address later replaces the army; what it cannot read is said on the
  // console and changes nothing.
  const warnings = [];
  page.on('console', (message) => { if (message.type() === 'warning') warnings.push(message.text()); });
  await page.evaluate(() => { location.hash = 'Kol05=2&Nope=1&Kol06'; });
  await expectTexts(page, { Kol01: '0', Kol02: '0', Kol05: '2', Cost1: '100', PeopAll: '4' });
  await expect(selector(page, 'RB01')).toBeChecked();
  await expect.poll(() => warnings).toEqual(['ignored in the plan: «Nope=1», «Kol06»']);
});

test('every worked example: the plan the page makes opens elsewhere with the same figures', async ({ page, context }) => {
  // The phones run the same module; a page load per example is worth it once.
  test.skip(test.info().project.name !== 'desktop');
  test.setTimeout(120000);
  expect(workedExamples).not.toHaveLength(0);
  await openPage(page);
  const made = [];
  for (const example of workedExamples) {
    await press(page, 'Button2');
    for (const [name, value] of Object.entries(example.army)) {
      await setField(page, name, value);
    }
    await press(page, 'Button1');
    await expectTexts(page, shownAfter(example));
    made.push({ example, plan: await fragment(page), typed: await texts(page, inputs) });
  }
  // Each plan in a page of its own, a few loading at once.
  const pages = await Promise.all([0, 1, 2, 3, 4].map(() => context.newPage()));
  for (let first = 0; first < made.length; first += pages.length) {
    await Promise.all(made.slice(first, first + pages.length).map(({ example, plan, typed }, i) =>
      test.step(example.name, async () => {
        await pages[i].goto('about:blank');
        await openPage(pages[i], `/${plan}`);
        await expectTexts(pages[i], shownAfter(example));
        expect(await texts(pages[i], inputs)).toEqual(typed);
      })));
  }
  if (process.env.BRIVOLT_PLANS_FILE && test.info().project.name === 'desktop') {
    writeFileSync(process.env.BRIVOLT_PLANS_FILE,
      made.map(({ example, plan }) => `${example.name}\t${plan.slice(1)}\n`).join(''));
  }
});

test('offline, through the stored copy, a page opened with a plan still calculates it', async ({ page, context }) => {
  await openPage(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.setOffline(true);
  await page.goto('about:blank');
  await openPage(page, '/#Kol08=3&RB=RB08');
  await expectTexts(page, { Kol08: '3', Cost1: '600', Cost2: '450', Cost3: '1800', PeopAll: '18' });
  await expect(selector(page, 'RB08')).toBeChecked();
});
