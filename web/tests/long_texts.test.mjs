// SPDX-License-Identifier: GPL-3.0-or-later
// Pastes of many megabytes: each read by the number rule, with the figures the rule gives, and
// the page working on afterwards.
import { expect, test } from '@playwright/test';
import {
  countEdits, expectTexts, levelEdits, openPage, press, setField, times, totals,
} from './page_helpers.mjs';
import { workedExamples } from './worked_examples.mjs';

const MB = 1 << 20;
const results = [...totals, ...times.flat()];
const example = (name) => workedExamples.find((e) => e.name.replace(/^\d+ /, '') === name);
const shown = (name) => {
  const { totals: t, times: s } = example(name);
  return Object.fromEntries(results.map((label, i) => [label, [...t, ...s][i]]));
};

// A long text, built in the page: `head`, then `fill` repeated `count` times, then `tail`.
async function paste(page, name, { head = '', fill, count, tail = '' }) {
  await page.locator(`#${name}`).evaluate((field, text) => {
    field.value = text.head + text.fill.repeat(text.count) + text.tail;
    field.dispatchEvent(new Event('input', { bubbles: true }));
  }, { head, fill, count, tail });
}

// Drawing a field of many megabytes takes the browser itself most of a minute, whatever the page
// does; these tests are about reading such a field, so the form is not drawn while it holds one,
// and its buttons are clicked in the page.
const drawn = (page, shown) => page.locator('#Form1').evaluate((form, visible) => {
  form.style.contentVisibility = visible ? '' : 'hidden';
}, shown);
const click = (page, name) => page.locator(`#${name}`).dispatchEvent('click');

test.skip(() => test.info().project.use.isMobile, 'the module, not the screen');

test('16 MB in one field reads by the number rule', async ({ page }) => {
    await openPage(page);
  // Each: the field's long text, any short fields, and the worked example it must equal.
  const cases = [
    ['leading spaces', 'Kol01', { fill: ' ', count: 16 * MB - 3, tail: '100' }, {}, 'a hundred spearmen'],
    ['leading zeros after a sign', 'Kol01', { head: '-', fill: '0', count: 16 * MB - 2, tail: '5' }, {}, 'negative spearmen'],
    ['leading zeros in hexadecimal', 'Kol01', { head: '$', fill: '0', count: 16 * MB - 3, tail: '10' }, {}, 'dollar hexadecimal'],
    ['a level padded with zeros', 'Kaz', { fill: '0', count: 16 * MB - 1, tail: '5' }, { Kol01: '2' }, 'half second'],
    ['too many digits', 'Kol01', { fill: '1', count: 16 * MB }, {}, 'nothing'],
    ['letters of two bytes each', 'Kol01', { fill: 'Ж', count: 8 * MB }, {}, 'nothing'],
    ['spaces with one after the number', 'Kol01', { fill: ' ', count: 16 * MB - 4, tail: '100 ' }, {}, 'nothing'],
  ];
  await drawn(page, false);
  for (const [what, name, text, others, expected] of cases) {
    await test.step(what, async () => {
      await click(page, 'Button2');
      await paste(page, name, text);
      for (const [field, value] of Object.entries(others)) {
        await paste(page, field, { fill: value, count: 1 });
      }
      await click(page, 'Button1');
      await expectTexts(page, shown(expected));
      await expect(page.locator('#Failure')).toBeHidden();
    });
  }
  // And the page goes on as before.
  await click(page, 'Button2');
  await drawn(page, true);
  await setField(page, 'Kol08', '3');
  await press(page, 'Button1');
  await expectTexts(page, { Cost1: '600', Cost2: '450', Cost3: '1800', PeopAll: '18' });
});

test('2 MB in each of the fifteen fields reads by the number rule', async ({ page }) => {
    await openPage(page);
  const army = example('a large army').army;
  expect(Object.keys(army).sort()).toEqual([...countEdits, ...levelEdits].sort());
  await drawn(page, false);
  for (const [i, [name, value]] of Object.entries(army).entries()) {
    // Spaces before one half of them, zeros before the other.
    await paste(page, name, { fill: i % 2 ? '0' : ' ', count: 2 * MB - value.length, tail: value });
  }
  await click(page, 'Button1');
  await expectTexts(page, shown('a large army'));
  // A paladin count of 1 is not rewritten: the field keeps its text.
  expect(await page.locator('#Kol11').evaluate((field) => field.value.length)).toBe(2 * MB);
  await click(page, 'Button2');
  await expectTexts(page, shown('nothing'));
  await drawn(page, true);
  await setField(page, 'Kol01', '100');
  await press(page, 'Button1');
  await expectTexts(page, shown('a hundred spearmen'));
});
