// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader user meets, against fixed fixtures rather than the generated control
// table: the names, the one control that opens a box, the order the page is read in, and the
// words said after each press, heard again when the same words are said twice.
import { expect, test } from '@playwright/test';
import { openPage, press, setField } from './page_helpers.mjs';

// The accessible name of every field, selector and button.
const names = {
  Kol01: 'Копейщики, количество', Kol02: 'Мечники, количество', Kol03: 'Топорщики, количество',
  Kol04: 'Лучники, количество', Kol05: 'Разведчики, количество',
  Kol06: 'Лёгкая кавалерия, количество', Kol07: 'Конные лучники, количество',
  Kol08: 'Тяжёлая кавалерия, количество', Kol09: 'Тараны, количество',
  Kol10: 'Катапульты, количество', Kol11: 'Паладин, количество', Kol12: 'Дворяне, количество',
  Kaz: 'Уровень казармы', Kon: 'Уровень конюшни', Mas: 'Уровень мастерской',
  RB01: 'Копейщики', RB02: 'Мечники', RB03: 'Топорщики', RB04: 'Лучники', RB05: 'Разведчики',
  RB06: 'Лёгкая к.', RB07: 'Коннные л.', RB08: 'Тяжёлая к.', RB00: 'Тараны', RB10: 'Катапульты',
  RB11: 'Паладин', RB12: 'Дворянины',
  Button1: 'Посчитать', Button2: 'Сброс', Button3: 'О программе',
};

// The order the page is read in: the title first, then the unit rows from the top, each from
// the left; the figures under their captions; each field where Tab reaches it.
const readingOrder = [
  'Label2', 'Image1', 'RB01', 'Image6', 'Image9', 'Image2', 'RB02', 'Image5', 'Image10', 'Image3',
  'RB03', 'Image7', 'Image11', 'Image4', 'RB04', 'RB05', 'RB06', 'RB07', 'Image8', 'RB08', 'RB00',
  'RB10', 'Image12', 'RB12', 'RB11', 'Shape1', 'Label14', 'Image17', 'Label3', 'Image18', 'Label4',
  'Image19', 'Label5', 'Image13', 'Image14', 'Image15', 'Image16', 'Label1', 'CostOne1',
  'CostOne2', 'CostOne3', 'PeopOne', 'Label7', 'Cost1', 'Cost2', 'Cost3', 'PeopAll', 'Shape2',
  'Label15', 'Label13', 'Label8', 'Label9', 'Label10', 'Label12', 'Button1', 'Kol01', 'Kol02',
  'Kol03', 'Kol04', 'Kol05', 'Kol06', 'Kol07', 'Kol08', 'Kol09', 'Kol10', 'Kol11', 'Kol12',
  'Label19', 'Time0', 'Time1', 'Time2', 'Time3', 'Label6', 'TimeK0', 'TimeK1', 'TimeK2', 'TimeK3',
  'Button2', 'Kaz', 'Kon', 'Mas', 'Button3', 'Label11', 'TimeT0', 'TimeT1', 'TimeT2', 'TimeT3',
];

test('names, the one box-opening button and the reading order, as fixed', async ({ page }) => {
  await openPage(page);
  for (const [name, accessibleName] of Object.entries(names)) {
    const element = page.locator(name.startsWith('RB') ? `#${name} input` : `#${name}`);
    await expect(element, name).toHaveAccessibleName(accessibleName);
  }
  // Only «?» opens a box; the commands say nothing of one.
  const popups = await page.evaluate(() => [...document.querySelectorAll('[aria-haspopup]')]
    .map((element) => [element.id, element.getAttribute('aria-haspopup')]));
  expect(popups).toEqual([['Button3', 'dialog']]);
  const order = await page.evaluate((known) => [...document.querySelectorAll('#Form1 [id]')]
    .map((element) => element.id).filter((id) => known.includes(id)), readingOrder);
  expect(order).toEqual(readingOrder);
});

// Each press, with the words the live region must hold after it: an army with days in every
// row, then the same press again, and the reset twice.
const presses = [
  ['Button1', 'Дерево 397520, глина 315020, железо 509040, население 7810; '
    + 'пехота 3 д 4 ч 46 м 44 с; кавалерия 3 д 17 ч 46 м 9 с; осадные орудия 1 д 19 ч 23 м 1 с'],
  ['Button1', 'Дерево 397520, глина 315020, железо 509040, население 7810; '
    + 'пехота 3 д 4 ч 46 м 44 с; кавалерия 3 д 17 ч 46 м 9 с; осадные орудия 1 д 19 ч 23 м 1 с'],
  ['Button2', 'Сброшено'],
  ['Button2', 'Сброшено'],
];

test('every press is said, the same words again too, and never shown', async ({ page }) => {
  await openPage(page);
  const army = {
    Kol01: '500', Kol02: '300', Kol03: '1000', Kol04: '200', Kol05: '50', Kol06: '800',
    Kol07: '100', Kol08: '150', Kol09: '100', Kol10: '50', Kol11: '1', Kol12: '2',
    Kaz: '20', Kon: '15', Mas: '10',
  };
  for (const [name, value] of Object.entries(army)) {
    await setField(page, name, value);
  }
  // A screen reader speaks a live region when its content is replaced: count the replacements.
  await page.evaluate(() => {
    window.spokenChanges = 0;
    new MutationObserver((changes) => { window.spokenChanges += changes.length; })
      .observe(document.getElementById('Spoken'), { childList: true, characterData: true, subtree: true });
  });
  const region = page.locator('#Spoken');
  for (const [i, [button, words]] of presses.entries()) {
    const before = await page.evaluate(() => window.spokenChanges);
    await press(page, button);
    await expect(region, `press ${i + 1}`).toHaveText(words);
    await expect.poll(() => page.evaluate(() => window.spokenChanges), `press ${i + 1} heard`)
      .toBeGreaterThan(before);
  }
  // Heard, not seen: the words take no room on the screen, yet stay in the accessibility tree.
  const shown = await region.evaluate((element) => {
    const box = element.getBoundingClientRect();
    const style = getComputedStyle(element);
    return { width: box.width, height: box.height, display: style.display, visibility: style.visibility };
  });
  expect(shown.width).toBeLessThanOrEqual(1);
  expect(shown.height).toBeLessThanOrEqual(1);
  expect([shown.display, shown.visibility]).not.toContain('none');
  expect(shown.visibility).toBe('visible');
  await expect(region).toHaveAttribute('aria-live', 'polite');
});
