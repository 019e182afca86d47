// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: no axe-core violations, the fields named as in the form layer,
// each selector's price as its description, the results spoken through a polite live region.
import AxeBuilder from '@axe-core/playwright';
import { expect, test } from '@playwright/test';
import { controls } from './page_files.mjs';
import { openPage, press, setField } from './page_helpers.mjs';

test('axe-core finds no violations, with the about box closed and open', async ({ page }) => {
  await openPage(page);
  await page.evaluate(() => document.fonts.ready);
  expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
  await press(page, 'Button3');
  await expect(page.locator('#About')).toBeVisible();
  expect((await new AxeBuilder({ page }).analyze()).violations).toEqual([]);
});

test('each field and button is named as in the form layer; each selector describes its price', async ({ page }) => {
  await openPage(page);
  for (const c of controls.filter((entry) => entry.accessibleName && entry.kind !== 'picture')) {
    await expect(page.locator(`#${c.name}`), c.name).toHaveAccessibleName(c.accessibleName);
  }
  const spearmen = page.getByRole('radio', { name: 'Копейщики' });
  await expect(spearmen).toHaveAccessibleDescription('дерево 50, глина 30, железо 10, население 1');
  await expect(page.getByRole('radio', { name: 'Дворянины' }))
    .toHaveAccessibleDescription('дерево 40000, глина 50000, железо 50000, население 100');
  await expect(page.getByRole('img', { name: 'Дерево' })).toHaveAttribute('id', 'Image13');
  await expect(page.locator('#Cost1')).toHaveAccessibleDescription('Дерево, всего');
});

test('«Посчитать» and «Сброс» are spoken through the polite live region, the focus unchanged', async ({ page }) => {
  await openPage(page);
  const region = page.locator('#Spoken');
  await expect(region).toHaveAttribute('aria-live', 'polite');
  await setField(page, 'Kol01', '100');
  await page.locator('#Button1').focus();
  await page.keyboard.press('Enter');
  await expect(region).toHaveText('Дерево 5000, глина 3000, железо 1000, население 100; пехота 0 д 8 ч 30 м 50 с; '
    + 'кавалерия 0 д 0 ч 0 м 0 с; осадные орудия 0 д 0 ч 0 м 0 с');
  await expect(page.locator('#Button1')).toBeFocused();
  await page.locator('#Button2').focus();
  await page.keyboard.press('Enter');
  await expect(region).toHaveText('Сброшено');
  await expect(page.locator('#Button2')).toBeFocused();
});
