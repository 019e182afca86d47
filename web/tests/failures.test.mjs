// SPDX-License-Identifier: GPL-3.0-or-later
// A module that cannot load or run is never silent: the page says so, to the eye and to a screen
// reader, and switches off the commands that need it. A module that aborts is made again and
// the command runs once more.
import { chromium, expect, firefox, test } from '@playwright/test';
import { expectDressed, expectTexts, openPage, press, setField } from './page_helpers.mjs';

async function expectFailureShown(page) {
  const notice = page.getByRole('alert');
  await expect(notice).toBeVisible();
  await expect(notice).toContainText('Калькулятор не работает');
  await expect(notice).toBeInViewport();
  // In the window's own look: its font, dark text on a light box.
  expect(await notice.evaluate((e) => [getComputedStyle(e).fontFamily, getComputedStyle(e).color]))
    .toEqual([expect.stringMatching(/^"?Brivolt Form/), 'rgb(0, 0, 0)']);
  for (const name of ['Button1', 'Button2']) {
    await expect(page.locator(`#${name}`), name).toBeDisabled();
  }
  await expect(page.locator('#RB05 input')).toBeDisabled();
  // The about box still opens.
  await press(page, 'Button3');
  await expect(page.locator('#About')).toBeVisible();
  // The window is drawn as ever, its pictures and fonts included.
  await expectDressed(page);
}

// Each: what goes wrong, and how the test makes it go wrong before the page opens.
const failures = [
  ['the WebAssembly file\'s request blocked', (page) => page.route('**/brivolt.wasm*', (route) =>
    route.abort('blockedbyclient'))],
  ['the WebAssembly file missing', (page) => page.route('**/brivolt.wasm*', (route) =>
    route.fulfill({ status: 404, body: 'not found' }))],
  ['the WebAssembly file damaged', (page) => page.route('**/brivolt.wasm*', (route) =>
    route.fulfill({ contentType: 'application/wasm', body: 'not a module' }))],
  ['no WebAssembly in the browser', (page) => page.addInitScript(() => { delete globalThis.WebAssembly; })],
];

for (const [what, breakIt] of failures) {
  test(`${what}: the page says so and its commands are off`, async ({ page }) => {
    await breakIt(page);
    await page.goto('/');
    await expectFailureShown(page);
    expect(await page.locator('html').getAttribute('data-ready')).toBeNull();
  });
}

// WebAssembly switched off in the engine, as a phone's lockdown mode does: V8 without its
// compilers, or Firefox's own preference.
test('WebAssembly switched off in the browser itself: the page says so', async ({ browserName }, testInfo) => {
  test.skip(testInfo.project.use.isMobile, 'the engine, not the screen');
  const { launchOptions, channel } = testInfo.project.use;
  const browser = await (browserName === 'firefox'
    ? firefox.launch({ ...launchOptions, channel, firefoxUserPrefs: { 'javascript.options.wasm': false } })
    : chromium.launch({ ...launchOptions, args: ['--js-flags=--jitless'] }));
  try {
    const page = await browser.newPage({ baseURL: testInfo.project.use.baseURL });
    expect(await page.evaluate(() => typeof WebAssembly)).toBe('undefined');
    await page.goto('/');
    await expectFailureShown(page);
  } finally {
    await browser.close();
  }
});

// With no script at all, the page itself says so, in the same look.
test.describe('with JavaScript switched off', () => {
  test.use({ javaScriptEnabled: false });
  test('the page says so', async ({ page, browserName }) => {
    test.skip(browserName === 'firefox', 'Playwright\'s Firefox cannot open a page with its scripts off');
    await page.goto('/');
    const notice = page.locator('.failure:not([hidden])');
    await expect(notice).toHaveCount(1);
    await expect(notice).toBeVisible();
    await expect(notice).toContainText('Калькулятор не работает');
    await expect(notice).toContainText('JavaScript');
    await expect(notice).toBeInViewport();
    expect(await notice.evaluate((e) => [getComputedStyle(e).fontFamily, getComputedStyle(e).color]))
      .toEqual([expect.stringMatching(/^"?Brivolt Form/), 'rgb(0, 0, 0)']);
  });
});

test('a command pressed before the module fails is not run, and the notice comes', async ({ page }) => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/brivolt.wasm*', async (route) => { await held; await route.abort(); });
  await page.goto('/');
  await setField(page, 'Kol01', '100');
  await press(page, 'Button1');
  release();
  await expectFailureShown(page);
  expect(await page.locator('#Cost1').textContent()).toBe('0');
});

test('a module that aborts once is made again and the command runs from the same texts', async ({ page }) => {
  test.skip(test.info().project.use.isMobile, 'the module, not the screen');
  test.setTimeout(180000);
  // The first module's heap may not grow: its first long text aborts it.
  await page.addInitScript(() => {
    const grow = WebAssembly.Memory.prototype.grow;
    let refused = null;
    WebAssembly.Memory.prototype.grow = function growUnlessRefused(pages) {
      if (globalThis.refuseGrowth && (refused ?? this) === this) {
        refused = this;
        throw new RangeError('refused by the test');
      }
      return grow.call(this, pages);
    };
  });
  await openPage(page);
  // Drawing a field of megabytes takes the browser most of a minute: the form is not drawn
  // while it holds one, and is used from the page meanwhile.
  await page.locator('#Form1').evaluate((form) => {
    form.style.contentVisibility = 'hidden';
    document.querySelector('#RB04 input').click();
    document.getElementById('Kol01').value = '100';
    document.getElementById('Kol02').value = `${' '.repeat(20 << 20)}2`;
    globalThis.refuseGrowth = true;
    document.getElementById('Button1').click();
  });
  // A fresh module, and twenty megabytes read again: on a busy machine that takes a while.
  await expect.poll(() => page.evaluate(() => ['Cost1', 'Cost2', 'Cost3', 'PeopAll']
    .map((id) => document.getElementById(id).textContent)), { timeout: 120000 })
    .toEqual(['5060', '3060', '1140', '102']);
  await expect(page.locator('#Failure')).toBeHidden();
  await page.locator('#Kol02').evaluate((field) => {
    field.value = '2';
    document.getElementById('Form1').style.contentVisibility = '';
  });
  // The fresh module keeps the selection's price as shown and goes on.
  await expectTexts(page, { CostOne1: '100', CostOne2: '30', CostOne3: '60', PeopOne: '1' });
  await setField(page, 'Kol02', '0');
  await press(page, 'Button1');
  await expectTexts(page, { Cost1: '5000', Cost2: '3000', Cost3: '1000', PeopAll: '100' });
  await press(page, 'RB12');
  await expectTexts(page, { CostOne1: '40000', CostOne2: '50000', CostOne3: '50000', PeopOne: '100' });
});

test('a module that aborts again when made anew: the page says so', async ({ page }) => {
  await openPage(page);
  // A selector the form does not know aborts the module each time.
  await page.locator('#RB05 input').evaluate((radio) => { radio.value = 'RB99'; });
  await press(page, 'RB05');
  await expectFailureShown(page);
});
