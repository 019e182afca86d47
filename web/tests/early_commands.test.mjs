// SPDX-License-Identifier: GPL-3.0-or-later
// Commands given while the module is still loading: every one runs once it is ready, in the
// order given, after the form's start, so the window ends as if each had waited for it.
import { expect, test } from '@playwright/test';
import { expectTexts, press, setField } from './page_helpers.mjs';

// What is typed and pressed while the module loads, and what the page shows afterwards.
const cases = [
  { name: 'a selector, then «Посчитать»',
    typed: { Kol01: '100' }, pressed: ['RB05', 'Button1'], checked: 'RB05',
    shown: { CostOne1: '50', CostOne2: '50', CostOne3: '20', PeopOne: '2',
      Cost1: '5000', Cost2: '3000', Cost3: '1000', PeopAll: '100', Time1: '8', Time2: '30', Time3: '50' } },
  { name: 'two selectors and a reset after a calculation',
    typed: { Kol02: '10' }, pressed: ['RB12', 'Button1', 'RB02', 'Button2'], checked: 'RB02',
    shown: { CostOne1: '30', CostOne2: '30', CostOne3: '70', PeopOne: '1',
      Kol02: '0', Cost1: '0', Cost2: '0', Spoken: 'Сброшено' } },
];

for (const { name, typed, pressed, checked, shown } of cases) {
  test(`before the module is ready: ${name}`, async ({ page }) => {
    let release;
    const held = new Promise((resolve) => { release = resolve; });
    await page.route('**/brivolt.wasm*', async (route) => { await held; await route.continue(); });
    await page.goto('/');
    for (const [field, value] of Object.entries(typed)) {
      await setField(page, field, value);
    }
    for (const control of pressed) {
      await press(page, control);
    }
    expect(await page.locator('html[data-ready]').count()).toBe(0);
    release();
    await page.locator('html[data-ready]').waitFor({ state: 'attached' });
    await expectTexts(page, shown);
    await expect(page.locator(`#${checked} input`)).toBeChecked();
  });
}
